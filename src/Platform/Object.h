#pragma once
#include <string>

namespace Platform {

// Base of everything that lives in the world: objects and their components.
// Every instance gets a stable integer id for the life of the process, never reused.
class Object {
public:
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int GetInstanceID() const { return instanceId; }

protected:
    Object();

private:
    int instanceId;
};

}  // namespace Platform
