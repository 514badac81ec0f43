#include "Platform/Animator.h"

namespace Platform {

void Animator::SetTrigger(const std::string& name) {
    triggers[name] = true;
    history.push_back(name);
}

void Animator::ResetTrigger(const std::string& name) { triggers[name] = false; }

bool Animator::IsTriggerSet(const std::string& name) const {
    auto it = triggers.find(name);
    return it != triggers.end() && it->second;
}

bool Animator::ConsumeTrigger(const std::string& name) {
    const bool set = IsTriggerSet(name);
    triggers[name] = false;
    return set;
}

bool Animator::GetBool(const std::string& name) const {
    auto it = bools.find(name);
    return it != bools.end() && it->second;
}

float Animator::GetFloat(const std::string& name) const {
    auto it = floats.find(name);
    return it != floats.end() ? it->second : 0.0f;
}

}  // namespace Platform
