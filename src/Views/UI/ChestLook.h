#pragma once
#include <string>
#include <vector>

#include "Platform/Math.h"
#include "Platform/Rendering/Sprites.h"

namespace Platform {
class GameObject;
class Image;
}  // namespace Platform

namespace Hexhold {

// How a chest type is drawn, by its art variant ("art_id"): the one place the lobby's slots and
// the reward panel take a chest's picture from, until the art's icons replace it.
struct ChestLook {
    Platform::SpriteShape shape = Platform::SpriteShape::RoundedSquare;
    Platform::Color color = Platform::Color::White();
    const char* name = "Chest";  // what the reward panel calls it

    static ChestLook Of(int artId);

    // A chest drawn from shapes: a box, a lid that can lift off it, the band and the lock.
    struct Picture {
        Platform::GameObject* root = nullptr;
        Platform::GameObject* lid = nullptr;
        std::vector<Platform::Image*> tinted;  // the box and the lid, in the chest type's colour
    };
    static Picture Build(Platform::GameObject* parent, const std::string& name, Platform::Vector2 size);
    static void Paint(const std::vector<Platform::Image*>& tinted, const ChestLook& look);
};

}  // namespace Hexhold
