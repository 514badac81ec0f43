#pragma once

namespace Platform {

class Collider;

// What a trigger mover (Physics::AddTriggerMover) tells about its contacts. Usually the
// component that moves the trigger derives from it. Its registrations end when it is destroyed.
class TriggerListener {
public:
    // The mover's swept sphere touched `other`: once per continuous contact, in order along the
    // frame's sweep.
    virtual void OnTriggerEnter(Collider* other) = 0;

protected:
    TriggerListener() = default;
    virtual ~TriggerListener();
    TriggerListener(const TriggerListener&) = delete;
    TriggerListener& operator=(const TriggerListener&) = delete;

private:
    friend class PhysicsSystem;
    int moverRegistrations = 0;
};

}  // namespace Platform
