#pragma once
#include <map>
#include <string>
#include <vector>

#include "Platform/Component.h"

namespace Platform {

// Named parameters that drive an object's animation clips. Triggers stay set until consumed.
class Animator : public Component {
public:
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool IsTriggerSet(const std::string& name) const;
    // Consumes the trigger: true when it was set.
    bool ConsumeTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value) { bools[name] = value; }
    bool GetBool(const std::string& name) const;
    void SetFloat(const std::string& name, float value) { floats[name] = value; }
    float GetFloat(const std::string& name) const;
    // Every trigger ever set, in order (for checks and tools).
    const std::vector<std::string>& TriggerHistory() const { return history; }

private:
    std::map<std::string, bool> triggers;
    std::map<std::string, bool> bools;
    std::map<std::string, float> floats;
    std::vector<std::string> history;
};

}  // namespace Platform
