#pragma once

namespace Platform {
class Transform;
}

namespace Hexhold {

class FloatingCoinsTextView;

struct FloatingCoinsTextPrefab {
    // A floating text named `name` under `parent`, `height` above it, in the gold of coins.
    static FloatingCoinsTextView* Create(const char* name, Platform::Transform* parent, float height);
};

}  // namespace Hexhold
