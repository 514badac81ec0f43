/*
 * Turns a path of cells into line pieces over its visible stretches and animates their width.
 * ShowPath either swaps the pieces at once or stores the path and starts a shrink; the last piece
 * to finish in OnShrinkEnded then builds the stored path. Lines move between the pool and
 * activeLines through Commit and PutAway. Width tweens are targeted at their line, so one Kill
 * stops whichever is running.
 */
#include "EnemyPathShower.h"

#include <algorithm>

#include "Platform/GameObject.h"
#include "Platform/Log.h"
#include "Platform/Transform.h"
#include "Platform/Tween/Tweens.h"
#include "Views/FieldHex.h"

namespace Hexhold {

namespace {

const Platform::Vector3 WorldUp(0.0f, 1.0f, 0.0f);

Platform::Vector3 CellPoint(const FieldHex* hex) { return hex->transform()->position(); }

}  // namespace

// With cells 0 to 4 and only cell 2 fogged, the pieces are {4, 3, midpoint of 2 and 3} and
// {midpoint of 2 and 1, 1, 0}.
std::vector<std::vector<Platform::Vector3>> EnemyPathShower::CutIntoPieces(const std::vector<FieldHex*>& path,
                                                                           float yOffset) {
    std::vector<std::vector<Platform::Vector3>> pieces;
    if (path.size() <= 1) return pieces;
    if (std::find(path.begin(), path.end(), nullptr) != path.end()) {
        Platform::Log::Error("EnemyPathShower: the path holds a missing cell, so it is not drawn.");
        return pieces;
    }
    const Platform::Vector3 raise = WorldUp * yOffset;
    const auto shown = [&](size_t i) { return path[i]->IsShownToPlayer(); };
    const auto midpoint = [&](size_t a, size_t b) { return (CellPoint(path[a]) + CellPoint(path[b])) * 0.5f + raise; };
    const auto commit = [&](std::vector<Platform::Vector3>& points) {
        // A line needs two points; a run of fogged cells commits empty lists, which are dropped
        // here.
        if (points.size() >= 2) pieces.push_back(std::move(points));
        points.clear();
    };

    // From the base (last) down to the barrack (first).
    std::vector<Platform::Vector3> points;
    // The test comes before the decrement, so the unsigned index visits 0 and stops without
    // wrapping.
    for (size_t n = path.size(); n-- > 0;) {
        if (shown(n)) {
            points.push_back(CellPoint(path[n]) + raise);
            continue;
        }
        // The cell nearer the base was visible, so its piece ends half-way into this fogged one.
        if (n + 1 < path.size() && shown(n + 1)) points.push_back(midpoint(n, n + 1));
        commit(points);
        // The cell nearer the barrack is visible, so the next piece starts half-way in.
        if (n > 0 && shown(n - 1)) points.push_back(midpoint(n, n - 1));
    }
    commit(points);
    return pieces;
}

void EnemyPathShower::ShowPath(const std::vector<FieldHex*>& newPath, bool animated) {
    if (animated) {
        // A later animated call overwrites a path still waiting, so only the newest is built. The
        // cells must still exist when the shrink ends.
        pendingPath = newPath;
        hasPendingPath = true;
        HidePathAnimated();
        return;
    }
    hiding = false;
    // An immediate show cancels a waiting path, which would otherwise replace this one later.
    hasPendingPath = false;
    pendingPath.clear();
    for (Platform::LineRenderer* line : activeLines) PutAway(line);
    activeLines.clear();
    BuildPieces(newPath, false);
}

void EnemyPathShower::HidePathAnimated() {
    hiding = true;
    if (activeLines.empty()) {
        // With nothing to shrink no tween would ever finish, so a waiting path is built right
        // here.
        OnShrinkEnded(nullptr);
        return;
    }
    // Every piece shrinks from the width it has now, all at the same moment.
    for (Platform::LineRenderer* line : activeLines) {
        // Stops a grow still in progress, which would fight the shrink over the same width.
        Platform::Tweens::Kill(line);
        Platform::Tweens::To([line] { return line->startWidth; }, [line](float w) { line->SetWidth(w); }, 0.0f,
                             animationDuration)
            ->SetEase(Platform::Ease::Linear)
            .SetTarget(line)
            .OnComplete([this, line] { OnShrinkEnded(line); });
    }
}

void EnemyPathShower::OnShrinkEnded(Platform::LineRenderer* line) {
    if (line != nullptr) {
        PutAway(line);
        std::erase(activeLines, line);
    }
    // Pieces finish one by one; only the last goes on to the waiting path.
    if (!activeLines.empty()) return;
    hiding = false;
    if (!hasPendingPath) return;
    hasPendingPath = false;
    const std::vector<FieldHex*> path = std::move(pendingPath);
    pendingPath.clear();
    BuildPieces(path, true);
}

void EnemyPathShower::BuildPieces(const std::vector<FieldHex*>& path, bool animated) {
    for (auto& points : CutIntoPieces(path, yOffset)) Commit(std::move(points), animated);
}

void EnemyPathShower::Commit(std::vector<Platform::Vector3> points, bool animated) {
    if (!EnsurePool()) return;
    Platform::LineRenderer* line = linePool->Get();
    if (line == nullptr) return;
    line->useWorldSpace = true;
    line->SetPositions(std::move(points));
    line->SetEnabled(true);
    activeLines.push_back(line);
    if (!animated) {
        line->SetWidth(targetWidth);
        return;
    }
    line->SetWidth(0.0f);
    Platform::Tweens::Virtual(0.0f, targetWidth, animationDuration, [line](float w) { line->SetWidth(w); })
        ->SetEase(Platform::Ease::Linear)
        .SetTarget(line);
}

// The tween is killed first so that it cannot widen a line that is back in the pool. Lines become
// active only through Commit, so linePool exists here.
void EnemyPathShower::PutAway(Platform::LineRenderer* line) {
    Platform::Tweens::Kill(line);
    line->SetEnabled(false);
    line->SetWidth(0.0f);
    linePool->Release(line);
}

// Makes the pool on first use and reports a missing template once per shower, not once per piece.
bool EnemyPathShower::EnsurePool() {
    if (linePool) return true;
    if (!linePrefab || !linePrefab->build) {
        if (!warnedNoTemplate)
            Platform::Log::Error("EnemyPathShower on '" + gameObject()->name +
                                 "': no line template (linePrefab) is set, so its path cannot be drawn.");
        warnedNoTemplate = true;
        return false;
    }
    linePool = std::make_unique<SimplePool<Platform::LineRenderer>>(linePrefab, transform());
    return true;
}

void EnemyPathShower::OnDestroy() {
    // The tweens capture the line, and shrinking ones this component too, so none may outlive it.
    for (Platform::LineRenderer* line : activeLines) Platform::Tweens::Kill(line);
    activeLines.clear();
    hasPendingPath = false;
}

}  // namespace Hexhold
