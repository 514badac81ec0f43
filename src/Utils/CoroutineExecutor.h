#pragma once
#include "Platform/Component.h"

namespace Hexhold {

// The persistent routine runner: routines started here outlive the scene and the object that
// started them. The first instance wins; a later one removes its own object.
class CoroutineExecutor : public Platform::Component {
public:
    static CoroutineExecutor* Instance;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Hexhold
