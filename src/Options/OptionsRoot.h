#pragma once
#include <vector>

#include "Options/BaseOptions.h"

namespace Hexhold {

class OptionsRoot : public Platform::Component {
public:
    std::vector<BaseOptions*> options;

    // Binds every bundle in list order; stops at the first that fails.
    bool BindOptions(Platform::Framework::Context& injectionBinder);
    // Refills `options` from the direct children, in order.
    void CollectOptions();
};

}  // namespace Hexhold
