#pragma once

namespace Platform {
class Scene;
}

namespace Hexhold {

// The chest reward panel's scene: a card with the chest, which shakes and opens, and under it the
// reward tiles and the "ChestCloseButton", which come in once it is open.
struct ChestReceivePanelScene {
    static void Build(Platform::Scene& scene);
};

}  // namespace Hexhold
