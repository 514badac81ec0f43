#pragma once
#include <string>
#include <string_view>

#include "Platform/Component.h"
#include "Utils/Debugger/LogsCategorySetting.h"

namespace Hexhold {

// The game's logging front: tags each message with its category and colour, and silences the
// categories that are switched off. One instance lives across scene loads.
class Debugger : public Platform::Component {
public:
    static Debugger* I;

    LogsCategorySettings logsCategorySettings;

    static void Log(std::string_view message, LogsCategory category);
    static void LogWarning(std::string_view message, LogsCategory category);
    static void LogError(std::string_view message, LogsCategory category);

    // The line a message becomes, or empty when its category is silent.
    static std::string Format(std::string_view message, LogsCategory category);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Hexhold
