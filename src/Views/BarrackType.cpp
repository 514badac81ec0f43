/*
 * Converts barrack types to their names and back.
 */
#include "Views/BarrackType.h"

namespace Hexhold {

const char* ToString(BarrackType type) {
    switch (type) {
        case BarrackType::EnemyBarack: return "EnemyBarack";
        case BarrackType::Challenge: return "Challenge";
    }
    return "";
}

bool TryParse(const std::string& name, BarrackType& out) {
    // Compares against ToString, so both directions share one spelling; out stays untouched when
    // no name matches.
    for (BarrackType type : {BarrackType::EnemyBarack, BarrackType::Challenge})
        if (name == ToString(type)) {
            out = type;
            return true;
        }
    return false;
}

}  // namespace Hexhold
