#pragma once
#include "Types/TutorStageInfo.h"

namespace Hexhold {

class TutorTipsView;

struct TutorTipsPrefab {
    // A ready-built hints layer: its own canvas "TutorTips" over the HUD and under the panels,
    // with the card, the pointer and the coin hint, fed by the shipped hints.
    static TutorTipsView* Build(TutorStageInfo::Type type = TutorStageInfo::Type::Main);
};

}  // namespace Hexhold
