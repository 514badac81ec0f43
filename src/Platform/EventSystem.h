#pragma once
#include <functional>
#include <vector>

#include "Platform/FrameSystem.h"
#include "Platform/Math.h"

namespace Platform {

// The interface's pointer router of one world. For now it answers only the question the map's
// input needs — is this screen point over the interface? — by asking the raycasters that the
// interface layer adds (one per canvas); the pointer events themselves come with the interface.
// A world has none until something installs it, and without one nothing is over the interface.
class EventSystem final : public FrameSystem {
public:
    // Screen pixels (origin bottom-left) → whether an interface element there takes the pointer.
    using Raycaster = std::function<bool(Vector2 screenPoint)>;

    // The current world's event system, or null when it has none (or there is no world).
    static EventSystem* current();
    // The current world's event system, made and registered with the world when there is none.
    static EventSystem& Install();
    // False without an event system; otherwise whether any raycaster reports a hit at the point.
    static bool IsPointerOverUI(Vector2 screenPoint);

    // Returns a handle for RemoveRaycaster.
    int AddRaycaster(Raycaster raycaster);
    void RemoveRaycaster(int handle);
    bool RaycastAll(Vector2 screenPoint) const;

    void OnFrameUpdate() override {}

private:
    struct Entry {
        int handle;
        Raycaster raycaster;
    };
    std::vector<Entry> raycasters;
    int nextHandle = 1;
};

}  // namespace Platform
