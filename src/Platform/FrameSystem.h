#pragma once

namespace Platform {

// A service the world steps once per frame after the components' Update (tweens, physics contacts)
// and, when it wants to, as soon as the frame's input is read (the interface's pointer events).
class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    virtual void OnFrameUpdate() = 0;
    // The frame's input has just been read (before scenes load and any Update runs).
    virtual void OnBeginFrame() {}
    // A component is about to be destroyed: drop what refers to it or its object.
    virtual void OnObjectDestroyed(int /*gameObjectInstanceId*/) {}
};

}  // namespace Platform
