#include "Prefabs/TowerSlotDatas.h"

#include "Utils/Palette.h"

namespace Hexhold {

using Platform::SpriteShape;

Platform::Sprite TowerSlotDatas::Icon(TowerType type) {
    switch (type) {
        case TowerType::Shotgun: return {SpriteShape::Triangle, Palette::Shotgun};
        case TowerType::Mortar: return {SpriteShape::RoundedSquare, Palette::Mortar};
        case TowerType::Tesla: return {SpriteShape::Star, Palette::Tesla};
        case TowerType::Overheat: return {SpriteShape::Diamond, Palette::Overheat};
        case TowerType::Canon: return {SpriteShape::Square, Palette::Canon};
        case TowerType::ClusterBomb: return {SpriteShape::Ring, Palette::ClusterBomb};
        case TowerType::Sniper: return {SpriteShape::Cross, Palette::Sniper};
        case TowerType::Missile: return {SpriteShape::Triangle, Palette::Missile};
        case TowerType::IonBeam: return {SpriteShape::Ring, Palette::IonBeam};
        default: return {SpriteShape::Disc, Palette::MachineGun};
    }
}

std::vector<TowerSlotUIData> TowerSlotDatas::All() {
    std::vector<TowerSlotUIData> datas;
    for (TowerType type : AllTowerTypes) {
        if (static_cast<int>(type) >= static_cast<int>(TowerType::BaseNOTUSETHIS)) break;
        datas.push_back({type, Icon(type), ToString(type)});
    }
    return datas;
}

}  // namespace Hexhold
