#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "DebugConsole/DebugMember.h"
#include "Platform/Component.h"

namespace Platform {
class GameObject;
class Image;
class Scene;
class Text;
}  // namespace Platform

namespace Hexhold {

// The console over the game: a button per category down the left, the chosen category's items on
// the right (int fields with next and previous, property labels, method buttons with their pin
// toggles, then read-outs), and "Exit". The game stands still while it is open.
class OstrelDebuggerController : public Platform::Component {
public:
    static constexpr int Order = 200;  // over everything, the pinned bar too
    static constexpr int ConsoleLines = 40;

    Platform::GameObject* categoriesParent = nullptr;
    Platform::GameObject* buttonsParent = nullptr;
    Platform::GameObject* console = nullptr;  // shown for the Console category: the newest log lines
    Platform::Text* consoleText = nullptr;

    std::vector<CategoryInfo> categoryInfos;
    std::string currentCategory;
    std::map<std::string, std::string> fieldMethodsDictionary;
    std::vector<std::function<void()>> UpdateAllReturnMethodItems;
    bool dontRestoreTimeScale = false;

    static void BuildScene(Platform::Scene& scene);

    void ChooseCategory(const std::string& name);
    // A field's new value (from typing, parsed, or from next and previous).
    void SetField(const std::string& field, int value);
    // What a typed value becomes: its whole number, or 0 for text that is not one.
    static int ParseTyped(const std::string& text);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    std::map<std::string, Platform::Image*> categoryButtons;

    void AddFieldItem(const std::string& name, float y);
    void AddPropertyItem(const std::string& name, float y);
    void AddMethodItem(const std::string& name, float y);
    void AddReturnMethodItem(const std::string& name, float y);
};

}  // namespace Hexhold
