#pragma once

namespace Platform {

// A service the world steps once per frame after the components' Update (tweens, physics contacts).
class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    virtual void OnFrameUpdate() = 0;
    // A component is about to be destroyed: drop what refers to it or its object.
    virtual void OnObjectDestroyed(int /*gameObjectInstanceId*/) {}
};

}  // namespace Platform
