/*
 * Numbers the two currencies explicitly, so reordering them changes no value.
 */
#pragma once

namespace Hexhold {

enum class CurrencyType : int { Coin = 0, Meta = 1 };

}  // namespace Hexhold
