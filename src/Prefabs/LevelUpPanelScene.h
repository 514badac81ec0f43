#pragma once

namespace Platform {
class Scene;
}

namespace Hexhold {

// The level-up panel's scene: the root "LevelUpPanel" with its canvas, canvas group and view, a
// dimmed backdrop, and a card with the title, the new level ("LevelText") and three skill cards
// the play scripts press by name: "SkillCard0", "SkillCard1", "SkillCard2".
struct LevelUpPanelScene {
    static constexpr int Cards = 3;
    static constexpr const char* CardNameFormat = "SkillCard{0}";

    static void Build(Platform::Scene& scene);
};

}  // namespace Hexhold
