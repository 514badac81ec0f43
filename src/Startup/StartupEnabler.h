#pragma once
#include <vector>

#include "Platform/GameObject.h"

namespace Hexhold {

// Switches on, in list order, the objects a scene keeps off until it has started.
class StartupEnabler : public Platform::Component {
public:
    std::vector<Platform::GameObject*> gameObjectsToEnable;

protected:
    void Start() override {
        for (Platform::GameObject* go : gameObjectsToEnable) go->SetActive(true);
    }
};

}  // namespace Hexhold
