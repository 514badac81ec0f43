/*
 * Builds icons as lists of coloured shapes and draws them into interface images. A request such as
 * Tower or Item leads to a layer function, which runs the first time its key is asked for; the
 * finished icon is kept in a static map and handed out by reference from then on. Show puts the
 * layers on a host image and its children, scaled from hundredths to the host's size. Layer order
 * matters throughout: the first is the backing, and later ones cover earlier ones.
 */
#include "Views/UI/Icons.h"

#include <algorithm>
#include <map>

#include "Platform/GameObject.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Utils/Palette.h"
#include "Views/UI/SkillIcons.h"
#include "Views/UI/UiStyle.h"

namespace Hexhold {

namespace {
using Platform::Color;
using Platform::SpriteShape;
using Layers = std::vector<IconLayer>;

Color Shade(const Color& c, float factor) { return {c.r * factor, c.g * factor, c.b * factor, c.a}; }
Color Light(const Color& c) { return Platform::Lerp(c, Color::White(), 0.4f); }

// Offsets of `count` things `spacing` apart around 0.
std::vector<float> Spread(int count, float spacing) {
    // Three things 6 apart land at -6, 0 and 6, four at -9, -3, 3 and 9, and a single one at 0.
    std::vector<float> at;
    for (int i = 0; i < count; ++i) at.push_back((float(i) - float(count - 1) * 0.5f) * spacing);
    return at;
}

// A tower seen from the side, its aim to the right, on a dark badge: the model's shapes.
Layers TowerLayers(TowerType kind) {
    // The family picks the shapes and the colour; the grade sets how many barrels, tubes or rings
    // some families get.
    const auto [family, grade] = GradeOf(kind);
    const Color c = Palette::TowerColor(family), dark = Shade(c, 0.6f), light = Light(c);
    // The badge must stay the first layer: Show gives it to the host, TowerParts takes it with
    // front() and AddScaled leaves it out.
    Layers l{{SpriteShape::RoundedSquare, 0, 0, 100, 100, Palette::IconBadge},
             {SpriteShape::Square, 0, -38, 66, 10, Shade(c, 0.7f)}};  // the plinth
    const auto add = [&l](SpriteShape shape, float x, float y, float w, float h, Color color) {
        l.push_back({shape, x, y, w, h, color});
    };
    switch (family) {
        case TowerType::Shotgun:
            add(SpriteShape::Square, -8, -24, 50, 18, c);
            add(SpriteShape::Square, -8, -2, 40, 24, c);
            // Grade 1 has three barrels and grade 3 five; 4 high and 6 apart, they leave gaps of
            // 2.
            for (float y : Spread(grade + 2, 6.0f)) add(SpriteShape::Square, 24, -2 + y, 22, 4, light);
            break;
        case TowerType::Mortar:
            add(SpriteShape::Square, 0, -26, 56, 14, c);
            add(SpriteShape::Disc, 0, -14, 44, 20, c);
            for (float x : Spread(grade, 18.0f)) add(SpriteShape::Square, x, 10, 16, 34, dark);
            break;
        case TowerType::Tesla:
            add(SpriteShape::SoftDisc, 0, 20, 70, 70, Color(c.r, c.g, c.b, 0.5f));
            add(SpriteShape::Square, 0, -14, 10, 40, c);
            // The width falls as y rises, so the stack narrows towards the top: at grade 3, y is
            // -12, -4, 4 and 12 and the widths are 34, 30, 26 and 22.
            for (float y : Spread(grade + 1, 8.0f)) add(SpriteShape::Square, 0, -16 + y, 28 - y * 0.5f, 4, dark);
            add(SpriteShape::Disc, 0, 20, 32, 32, light);
            if (grade > 1)  // the merged ones wear a crown of prongs
                for (float x : Spread(grade, 14.0f)) add(SpriteShape::Triangle, x, 40, 10, 12, light);
            break;
        case TowerType::Overheat:
            add(SpriteShape::Square, -6, -14, 46, 38, c);
            for (float x : {-20.0f, -8.0f, 4.0f}) add(SpriteShape::Square, x, 10, 6, 12, dark);
            add(SpriteShape::Square, 26, -12, 26, 12, Palette::OverheatGlow);
            break;
        case TowerType::Canon:
            add(SpriteShape::Square, -6, -26, 46, 16, c);
            add(SpriteShape::Disc, -8, -4, 38, 34, c);
            add(SpriteShape::Square, 22, -2, 40, 14, dark);
            // The barrel ends at x 42, so this taller piece straddles its end, from 39 to 45.
            add(SpriteShape::Square, 42, -2, 6, 20, dark);
            break;
        case TowerType::ClusterBomb:
            add(SpriteShape::Square, 0, -24, 50, 16, dark);
            for (float x : {-11.0f, 11.0f})
                for (float y : {-4.0f, 18.0f}) add(SpriteShape::Disc, x, y, 21, 21, c);
            break;
        case TowerType::Sniper:
            add(SpriteShape::Square, 0, -16, 10, 36, c);
            add(SpriteShape::Square, -6, 6, 22, 14, c);
            add(SpriteShape::Square, 22, 6, 52, 4, light);
            add(SpriteShape::Square, -2, 16, 20, 5, Palette::Level2Band);
            break;
        case TowerType::Missile:
            add(SpriteShape::Square, 0, -26, 56, 14, Shade(c, 0.8f));
            for (float x : {-12.0f, 12.0f})
                for (float y : {-8.0f, 12.0f}) add(SpriteShape::Square, x, y, 19, 18, c);
            // The upper cells end at y 12 + 9 = 21, just where the tips, 14 high around 28, begin.
            for (float x : {-12.0f, 12.0f}) add(SpriteShape::Triangle, x, 28, 19, 14, Palette::MissileTip);
            break;
        case TowerType::IonBeam:
            add(SpriteShape::Triangle, 0, -20, 46, 30, dark);
            add(SpriteShape::Ring, 0, 8, 70, 70, Palette::Rgb(0xD6C2FF));
            add(SpriteShape::Triangle, 0, 8, 36, 40, c);
            break;
        // Also takes a family without a case of its own. The barrels number the same as the grade.
        default:  // MachineGun
            add(SpriteShape::Square, -8, -22, 42, 22, c);
            add(SpriteShape::Square, -8, 0, 32, 22, c);
            for (float y : Spread(grade, 7.0f)) add(SpriteShape::Square, 26, y, 40, 5, light);
            break;
    }
    // Merged grades wear stars: one silver, two gold.
    if (grade == 2) add(SpriteShape::Star, 34, 34, 26, 26, Palette::Level2Band);
    if (grade == 3)
        for (float x : {-34.0f, 34.0f}) add(SpriteShape::Star, x, 34, 26, 26, Palette::Level3Band);
    return l;
}

// A gear in the lower right corner: the sign of parts.
void AddGear(Layers& l) {
    l.push_back({SpriteShape::Square, 30, -30, 44, 11, Palette::Gear});
    l.push_back({SpriteShape::Square, 30, -30, 11, 44, Palette::Gear});
    l.push_back({SpriteShape::Cross, 30, -30, 44, 44, Palette::Gear});
    l.push_back({SpriteShape::Disc, 30, -30, 32, 32, Palette::Gear});
    // Drawn last and in the badge's colour, this disc reads as a hole through the gear, which
    // works only on icons backed by IconBadge.
    l.push_back({SpriteShape::Disc, 30, -30, 12, 12, Palette::IconBadge});
}

// `inner` shrunk to `scale` around (x, y), its first (backing) layer left out.
void AddScaled(Layers& l, const Layers& inner, float scale, float x, float y) {
    for (size_t i = 1; i < inner.size(); ++i) {
        // A copy, as `inner` must stay unchanged. At scale 0.78 around (-8, 8), a star of size 26
        // at (34, 34) lands near (18.5, 34.5) with size 20.3.
        IconLayer layer = inner[i];
        layer.x = x + layer.x * scale;
        layer.y = y + layer.y * scale;
        layer.w *= scale;
        layer.h *= scale;
        l.push_back(layer);
    }
}

const IconLayer Glow{SpriteShape::SoftDisc, 0, 0, 100, 100, Palette::RewardIconGlow};

Layers CoinLayers() {
    return {{SpriteShape::Disc, 0, 0, 100, 100, Palette::CoinRim},
            {SpriteShape::Disc, 0, 0, 84, 84, Palette::Gold},
            {SpriteShape::Ring, 0, 0, 70, 70, Palette::CoinRim},
            {SpriteShape::Square, 0, 0, 12, 34, Palette::CoinRim},
            {SpriteShape::Disc, -20, 22, 16, 16, Palette::IconLight}};
}

Layers GemLayers() {
    return {{SpriteShape::Diamond, 0, 0, 100, 100, Shade(Palette::Meta, 0.75f)},
            {SpriteShape::Diamond, 0, 0, 80, 80, Palette::Meta},
            {SpriteShape::Diamond, 0, 10, 40, 40, Light(Palette::Meta)},
            {SpriteShape::Diamond, -14, 18, 12, 16, Palette::IconLight}};
}

Layers ChestLayers(int chestId) {
    const Color body = chestId == 3 ? Palette::ChestGold : chestId == 2 ? Palette::ChestSilver : Palette::ChestWood;
    const Color clasp = chestId == 3 ? Palette::ChestBand : Palette::Gold;
    Layers l{Glow,
             {SpriteShape::Square, 0, -16, 80, 46, body},
             {SpriteShape::RoundedSquare, 0, 16, 84, 28, Shade(body, 0.85f)},
             {SpriteShape::Square, 0, 2, 84, 5, Palette::ChestBand},
             {SpriteShape::Square, -30, -12, 6, 46, Palette::ChestBand},
             {SpriteShape::Square, 30, -12, 6, 46, Palette::ChestBand},
             {SpriteShape::Square, 0, -4, 14, 18, clasp}};
    if (chestId == 3) l.push_back({SpriteShape::Star, 34, 34, 24, 24, Color::White()});
    if (chestId == 2) l.push_back({SpriteShape::Diamond, 34, 34, 16, 20, Color::White()});
    return l;
}

Layers BasePartsLayers() {
    Layers l{{SpriteShape::RoundedSquare, 0, 0, 100, 100, Palette::IconBadge},
             {SpriteShape::Square, -8, -14, 56, 34, Palette::BaseWalls}};
    // The walls' top edge is at -14 + 17 = 3, and these 10 high blocks around y 8 stand right on
    // it.
    for (float x : {-28.0f, -8.0f, 12.0f}) l.push_back({SpriteShape::Square, x, 8, 12, 10, Palette::BaseWalls});
    l.push_back({SpriteShape::Square, -8, -22, 14, 18, Palette::BaseRoof});
    l.push_back({SpriteShape::Triangle, -8, 26, 30, 20, Palette::BaseRoof});
    AddGear(l);
    return l;
}

// The middle of the padlock is plain body, well away from every edge: checks look at it.
Layers PadlockLayers() {
    // The keyhole's top is at -14 and the body spans -38 to 14, so the centre at 0 shows the
    // body's colour.
    return {{SpriteShape::Disc, 0, 0, 100, 100, Palette::Rgb(0x000000, 0.25f)},
            {SpriteShape::Ring, 0, 32, 36, 36, Palette::Padlock},
            {SpriteShape::RoundedSquare, 0, -12, 70, 52, Palette::Padlock},
            {SpriteShape::Disc, 0, -21, 14, 14, Palette::PadlockHole},
            {SpriteShape::Square, 0, -30, 6, 14, Palette::PadlockHole}};
}

// The name is the only key, so each layer function needs a name of its own: a second one under a
// used name would get the first one's icon. References stay valid as the map grows, because
// std::map does not move its elements.
const Icon& Cached(const std::string& name, Layers (*make)()) {
    static std::map<std::string, Icon> made;
    auto found = made.find(name);
    if (found == made.end()) found = made.emplace(name, Icon{name, make()}).first;
    return found->second;
}

// Works like Cached, but the caller brings the map and the key, so Tower and TowerParts can both
// use the tower type without clashing. `make` runs only on a miss and before the return, so it may
// capture the caller's arguments by reference.
template <typename Key, typename Make>
const Icon& CachedBy(std::map<Key, Icon>& made, const Key& key, const std::string& name, const Make& make) {
    auto found = made.find(key);
    if (found == made.end()) found = made.emplace(key, Icon{name, make()}).first;
    return found->second;
}
}  // namespace

const Icon& Icons::Tower(TowerType type) {
    static std::map<TowerType, Icon> made;
    return CachedBy(made, type, std::string("Tower ") + ToString(type), [type] { return TowerLayers(type); });
}

const Icon& Icons::TowerParts(TowerType type) {
    static std::map<TowerType, Icon> made;
    return CachedBy(made, type, std::string("Parts ") + ToString(type), [type] {
        const Layers tower = TowerLayers(type);
        // The badge keeps its full size while the tower shrinks and moves up and left, making room
        // for the gear. A grade 3 Tesla comes to 1 + 13 + 5 = 19 layers, just within MaxLayers.
        Layers l{tower.front()};
        AddScaled(l, tower, 0.78f, -8, 8);
        AddGear(l);
        return l;
    });
}

const Icon& Icons::Currency(CurrencyType type) {
    return type == CurrencyType::Meta ? Cached("Gems", GemLayers) : Cached("Coins", CoinLayers);
}

const Icon& Icons::Chest(int chestId) {
    static std::map<int, Icon> made;
    // Settled before the lookup, so that ids such as 0 or 7 share the one wooden icon and the
    // index into `names` stays within 1 to 3.
    const int kind = chestId == 2 || chestId == 3 ? chestId : 1;
    static const char* names[] = {"", "Wooden chest", "Silver chest", "Golden chest"};
    return CachedBy(made, kind, names[kind], [kind] { return ChestLayers(kind); });
}

const Icon& Icons::BaseParts() { return Cached("Base parts", BasePartsLayers); }

const Icon& Icons::Padlock() { return Cached("Padlock", PadlockLayers); }

const Icon& Icons::Item(ItemType type, const ItemDataValue& data) {
    switch (type) {
        case ItemType::Coin: return Currency(CurrencyType::Coin);
        case ItemType::Meta: return Currency(CurrencyType::Meta);
        case ItemType::BaseParts: return BaseParts();
        case ItemType::TowerParts: {
            TowerType tower = TowerType::MachineGun;
            // Setting the tower again after a failed parse keeps the result independent of
            // whatever the parse left in it.
            if (!TryParseNameOrNumber(ToText(data), tower) || tower == TowerType::BaseNOTUSETHIS)
                tower = TowerType::MachineGun;
            return TowerParts(tower);
        }
        case ItemType::Chest: {
            const std::string text = ToText(data);
            int id = 1;
            // std::stoi throws on text without a number and on overflow; one to five characters,
            // all digits, rule out both. "3" gives the golden chest, while "-1", "100000" and
            // empty text keep id 1, the wooden one.
            if (!text.empty() &&
                std::all_of(text.begin(), text.end(), [](char ch) { return ch >= '0' && ch <= '9'; }) &&
                text.size() < 6)
                id = std::stoi(text);
            return Chest(id);
        }
    }
    // Reached for an item type outside the cases above, as some icon has to be returned.
    return Currency(CurrencyType::Coin);
}

const Icon& Icons::Skill(const std::string& composition) {
    static std::map<std::string, Icon> made;
    return CachedBy(made, composition, "Skill " + composition, [&composition] {
        Layers l{{SpriteShape::Disc, 0, 0, 100, 100, Palette::SkillIconBadge}};
        // The badge counts towards MaxLayers, so at most 19 layers of the composition are drawn.
        for (const IconLayer& layer : SkillIcons::Layers(composition)) l.push_back(layer);
        return l;
    });
}

void Icons::Show(const Icon& icon, Platform::Image* host) {
    if (host == nullptr || icon.layers.empty()) return;
    const IconLayer& back = icon.layers.front();
    host->sprite.clear();
    host->shape = back.shape;
    host->color = back.color;
    auto* hostRect = host->GetComponent<Platform::RectTransform>();
    const Platform::Vector2 size = hostRect != nullptr ? hostRect->rect().size() : Platform::Vector2(100.0f);
    // The shorter side sets the scale, so layers keep their proportions in an oblong host: 200 by
    // 120 gives 1.2, and a layer 50 wide becomes 60. It is measured at the call, so a host that
    // changes size needs another Show.
    const float side = std::min(size.x, size.y) / 100.0f;
    Platform::GameObject* go = host->gameObject();
    for (int i = 1; i < MaxLayers; ++i) {
        const std::string name = "IconLayer " + std::to_string(i);
        Platform::Transform* child = go->transform()->Find(name);
        const bool used = size_t(i) < icon.layers.size();
        // Children are made in order without gaps, so the first missing one past the icon's end
        // means none are left to hide. After an icon of 12 layers, one of 5 redraws children 1 to
        // 4, hides 5 to 11 and stops at 12.
        if (child == nullptr && !used) break;
        if (child == nullptr) {
            Platform::RectTransform* rect = nullptr;
            Platform::GameObject* layerObject = UiStyle::Child(go, name, rect);
            UiStyle::AddImage(layerObject, SpriteShape::Square, Color::White(), false);
            child = layerObject->transform();
        }
        child->gameObject()->SetActive(used);
        if (!used) continue;
        const IconLayer& layer = icon.layers[size_t(i)];
        auto* image = child->gameObject()->GetComponent<Platform::Image>();
        image->shape = layer.shape;
        image->color = layer.color;
        // Layers can be far from square, such as a tower's 66 by 10 plinth, and have to fill the
        // size set below.
        image->preserveAspect = false;
        auto* rect = child->gameObject()->GetComponent<Platform::RectTransform>();
        rect->anchoredPosition = {layer.x * side, layer.y * side};
        rect->sizeDelta = {layer.w * side, layer.h * side};
    }
}

}  // namespace Hexhold
