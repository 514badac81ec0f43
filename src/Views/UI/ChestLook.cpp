/*
 * Draws a chest from rounded shapes and colours it by its type. Build lays out the pieces at a
 * given size, in wooden colours, and hands back the root, the lid and the images that carry the
 * type's colour. Paint then puts a look from Of on those images, so a built chest can change type
 * without being rebuilt.
 */
#include "Views/UI/ChestLook.h"

#include "Platform/GameObject.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Utils/Palette.h"
#include "Views/UI/UiStyle.h"

namespace Hexhold {

ChestLook ChestLook::Of(int artId) {
    // Art id 1 is silver and 2 golden here, while Icons::Chest takes 2 for silver and 3 for
    // golden, so the two ids are not interchangeable. Other values look wooden.
    switch (artId) {
        case 1: return {Platform::SpriteShape::RoundedSquare, Palette::ChestSilver, "Silver chest"};
        case 2: return {Platform::SpriteShape::RoundedSquare, Palette::ChestGolden, "Golden chest"};
        default: return {Platform::SpriteShape::RoundedSquare, Palette::ChestWooden, "Wooden chest"};
    }
}

namespace {
// Parts of the picture as fractions of its size: the box below, the lid above.
constexpr float BoxHeight = 0.6f;
constexpr float LidHeight = 0.38f;
constexpr float LidWidth = 1.06f;
constexpr float BandHeight = 0.07f;
constexpr float LockSize = 0.2f;

Platform::Image* Part(Platform::GameObject* parent, const char* name, Platform::Vector2 size, Platform::Vector2 at,
                      Platform::Color color, float corner) {
    Platform::RectTransform* rect = nullptr;
    Platform::GameObject* go = UiStyle::Child(parent, name, rect);
    rect->sizeDelta = size;
    rect->anchoredPosition = at;
    Platform::Image* image = UiStyle::AddImage(go, Platform::SpriteShape::RoundedSquare, color, false, corner);
    image->borderColor = Palette::ChestLid;
    image->borderWidth = 4.0f;
    return image;
}
}  // namespace

ChestLook::Picture ChestLook::Build(Platform::GameObject* parent, const std::string& name, Platform::Vector2 size) {
    Picture picture;
    Platform::RectTransform* rect = nullptr;
    picture.root = UiStyle::Child(parent, name, rect);
    rect->sizeDelta = size;
    const float corner = size.y * 0.12f;
    // BoxHeight - 0.5 turns a height from the bottom into an offset from the centre. At 200 high
    // the seam is at 20, the box spans -100 to 20 and the lid 20 to 96.
    const float seam = size.y * (BoxHeight - 0.5f);  // where the lid sits on the box, from the centre
    Platform::Image* box = Part(picture.root, "Box", {size.x, size.y * BoxHeight},
                                {0.0f, -size.y * (1.0f - BoxHeight) * 0.5f}, Palette::ChestWooden, corner);
    Platform::Image* lid = Part(picture.root, "Lid", {size.x * LidWidth, size.y * LidHeight},
                                {0.0f, seam + size.y * LidHeight * 0.5f}, Palette::ChestWooden, corner);
    Platform::Image* band =
        Part(picture.root, "Band", {size.x, size.y * BandHeight}, {0.0f, seam}, Palette::ChestLid, 0.0f);
    band->borderWidth = 0.0f;
    // The lock is a child of the lid and moves with it, so its offset counts from the lid's
    // centre: half the lid's height down is the seam.
    Platform::Image* lock = Part(lid->gameObject(), "Lock", {size.x * LockSize, size.x * LockSize},
                                 {0.0f, -size.y * LidHeight * 0.5f}, Palette::PrimaryButtonText, size.x * 0.04f);
    lock->borderColor = Palette::Gold;
    picture.lid = lid->gameObject();
    picture.tinted = {box, lid};
    return picture;
}

// Null entries are skipped, and borders stay as Build set them.
void ChestLook::Paint(const std::vector<Platform::Image*>& tinted, const ChestLook& look) {
    for (Platform::Image* image : tinted) {
        if (image == nullptr) continue;
        image->shape = look.shape;
        image->color = look.color;
    }
}

}  // namespace Hexhold
