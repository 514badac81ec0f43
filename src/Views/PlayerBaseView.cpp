#include "Views/PlayerBaseView.h"

#include "Platform/GameObject.h"
#include "Views/FieldHex.h"

namespace Hexhold {

void PlayerBaseView::Init() {
    FieldHex* hex = gameObject()->GetComponentInParent<FieldHex>();
    if (hex == nullptr) return;
    _fieldHex = hex;
    _fieldHex->SetSpawnHexType(HexType::PlayerBase);
}

}  // namespace Hexhold
