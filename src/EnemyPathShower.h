#pragma once
#include <memory>
#include <vector>

#include "Platform/Component.h"
#include "Platform/Math.h"
#include "Platform/Rendering/LineRenderer.h"
#include "Platform/Resources.h"
#include "SimplePool.h"

namespace Hexhold {

class FieldHex;

// Draws a barrack's path to the base as lines just above the cells, only where the player can see:
// the path is cut into pieces wherever it passes under fog, each piece reaching half-way into the
// first fogged cell on either side so the line seems to vanish into the fog. Pieces grow and shrink
// in width (game time) and are reused from a pool under the shower.
class EnemyPathShower : public Platform::Component {
public:
    // ---- Editor fields ----
    std::shared_ptr<Platform::Prefab> linePrefab;  // one line piece: an object with a LineRenderer
    float yOffset = 0.07f;                         // height above the cell centres
    float animationDuration = 0.3f;                // seconds of every width animation
    float targetWidth = 0.1f;                      // width when fully shown

    // Replaces whatever is shown by `newPath` (cells from the barrack to the base). Animated: the
    // pieces on show shrink away first, and the new ones grow once they all have.
    void ShowPath(const std::vector<FieldHex*>& newPath, bool animated);
    // Shrinks every piece on show away.
    void HidePathAnimated();

    // The pieces a path is cut into, each as world points running from the base side towards the
    // barrack side; none for a path of one cell or less.
    static std::vector<std::vector<Platform::Vector3>> CutIntoPieces(const std::vector<FieldHex*>& path, float yOffset);

    const std::vector<Platform::LineRenderer*>& ActiveLines() const { return activeLines; }
    size_t PooledLines() const { return linePool ? linePool->CountInactive() : 0; }
    // An animated show is waiting for the pieces on show to finish shrinking.
    bool IsHiding() const { return hiding; }

protected:
    void OnDestroy() override;

private:
    void BuildPieces(const std::vector<FieldHex*>& path, bool animated);
    void Commit(std::vector<Platform::Vector3> points, bool animated);
    // Switches the piece off, sets its width to 0 and puts it in the pool.
    void PutAway(Platform::LineRenderer* line);
    void OnShrinkEnded(Platform::LineRenderer* line);
    bool EnsurePool();

    std::vector<Platform::LineRenderer*> activeLines;
    std::unique_ptr<SimplePool<Platform::LineRenderer>> linePool;
    bool hiding = false;
    bool hasPendingPath = false;
    std::vector<FieldHex*> pendingPath;
    bool warnedNoTemplate = false;
};

}  // namespace Hexhold
