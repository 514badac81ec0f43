#pragma once
#include "Platform/Component.h"
#include "Platform/Framework/Context.h"

namespace Hexhold {

// A bundle of designer data and references bound into the context by value.
class BaseOptions : public Platform::Component {
public:
    // Binds what this bundle holds; false (with the error logged) when its data could not be read.
    virtual bool OnBinding(Platform::Framework::Context& injectionBinder) = 0;
};

}  // namespace Hexhold
