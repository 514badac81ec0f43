/*
 * Gives the two reasons for losing fixed numbers, independent of their order.
 */
#pragma once

namespace Hexhold {

enum class LoseReason : int { PlayerDied = 0, FailByCheat = 1 };

}  // namespace Hexhold
