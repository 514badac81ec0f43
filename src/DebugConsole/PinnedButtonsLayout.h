#pragma once
#include <string>
#include <vector>

#include "Platform/Component.h"

namespace Platform {
class GameObject;
}

namespace Hexhold {

enum class Direction : int { Left = 0, Right = 1, Top = 2, Bottom = 3 };
const char* DirectionName(Direction direction);

// The bar of pinned console buttons, on screen outside the console, kept across scene loads and
// restarts: which methods are pinned ("IS_PINNED_<method>", 1) and the bar's side
// ("PIN_BUTTONS_SIDE", a Direction's name) are kept in the key/value store.
class PinnedButtonsLayout : public Platform::Component {
public:
    static PinnedButtonsLayout* I;
    static constexpr const char* PinnedKeyPrefix = "IS_PINNED_";
    static constexpr const char* SideKey = "PIN_BUTTONS_SIDE";
    static constexpr int Order = 150;  // over the game and the publisher's cards, under the console

    Platform::GameObject* verticalLayout = nullptr;
    Platform::GameObject* horizontalLayout = nullptr;
    Platform::GameObject* currentLayoutGroup = nullptr;
    std::vector<Platform::GameObject*> pinnedButtons;

    // The bar, once per run of the app.
    static void Create();
    static bool IsPinnedInStore(const std::string& method);

    // The console's pin toggle: stores the pin (1) or its removal (0) and shows or removes the button.
    void SetPinned(const std::string& method, bool pinned);
    bool HasButton(const std::string& method) const;
    // All pinned buttons move into the layout of that side; `remember` stores the side.
    void MoveTo(Direction side, bool remember);
    Direction Side() const { return side; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void AddButton(const std::string& method);
    void RemoveButton(const std::string& method);

    Direction side = Direction::Left;
};

}  // namespace Hexhold
