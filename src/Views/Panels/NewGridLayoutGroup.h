#pragma once
#include "Platform/UI/LayoutGroup.h"

namespace Hexhold {

// The standard grid, except that a last line that is not full is aligned on its own: with centred
// alignment, 7 children in 3 columns give two full rows and a third with its one child centred.
class NewGridLayoutGroup : public Platform::GridLayoutGroup {
public:
    void SetLayout() override;
};

}  // namespace Hexhold
