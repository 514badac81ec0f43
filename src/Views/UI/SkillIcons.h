#pragma once
#include <string>
#include <vector>

namespace Platform {
class Image;
}

namespace Hexhold {

class BasicSkillInfo;
struct IconLayer;

// Every skill's icon, drawn from the interface's shapes: one composition per skill class, told
// apart by its shapes and their arrangement alone (the icon is one colour). A skill's `Icon`
// names the composition; an empty one takes its class's.
struct SkillIcons {
    static constexpr int MaxLayers = 4;

    // Every composition's name (the contact sheet draws them all).
    static std::vector<std::string> Names();
    // True when `name` is the name of a composition.
    static bool Has(const std::string& name);
    // The composition's name for the skill: its Icon, else its class name.
    static std::string NameOf(const BasicSkillInfo& skill);
    // Draws the composition with `layers` (MaxLayers images filling one square rectangle each,
    // children of the icon's square); unused layers are hidden. An unknown name draws a plain disc.
    static void Apply(const std::string& name, const std::vector<Platform::Image*>& layers, float iconSize);
    // The composition's shapes in their colours (the fallback disc for an unknown name), for the
    // icon table.
    static std::vector<IconLayer> Layers(const std::string& name);
};

}  // namespace Hexhold
