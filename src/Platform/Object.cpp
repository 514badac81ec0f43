/*
 * Numbers objects from 1 upward in order of construction.
 */
#include "Platform/Object.h"

namespace Platform {

namespace {
int nextInstanceId = 1;
}

Object::Object() : instanceId(nextInstanceId++) {}

}  // namespace Platform
