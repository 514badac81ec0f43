/*
 * Gathers option bundles from the child objects and binds them in that order, so child order
 * decides which bundle binds first.
 */
#include "Options/OptionsRoot.h"

#include "Platform/GameObject.h"
#include "Platform/Log.h"

namespace Hexhold {

bool OptionsRoot::BindOptions(Platform::Framework::Context& injectionBinder) {
    // Bundles bound before a failure are not unbound here.
    for (BaseOptions* o : options)
        if (!o->OnBinding(injectionBinder)) return false;
    return true;
}

void OptionsRoot::CollectOptions() {
    options.clear();
    for (Platform::Transform* child : transform()->Children()) {
        if (auto* o = child->gameObject()->GetComponent<BaseOptions>())
            options.push_back(o);
        else
            Platform::Log::Error("No BaseOptions Script -> " + child->gameObject()->name);
    }
}

}  // namespace Hexhold
