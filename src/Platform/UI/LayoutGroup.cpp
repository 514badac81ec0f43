/*
 * Places the children of layout groups by writing their anchors, positions and sizes. A rebuild
 * walks the hierarchy from the top down and runs each active group's SetLayout, which collects the
 * participating children, works out sizes and start positions, and hands every child to
 * SetChildAlongAxes. The order matters because a nested group measures its own rectangle, which
 * its parent's group may just have resized. Positions are computed from the group's top-left
 * corner with y down and are flipped to y up only when written.
 */
#include "Platform/UI/LayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "Platform/GameObject.h"
#include "Platform/Transform.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/UiSystem.h"

namespace Platform {

namespace {
void RebuildSubtree(GameObject* go) {
    // An inactive object ends the walk for everything below it.
    if (!go->activeInHierarchy()) return;
    for (LayoutGroup* group : go->GetComponents<LayoutGroup>())
        if (group->isActiveAndEnabled()) group->SetLayout();
    // A local copy, so the loop does not depend on the live child list while groups further down
    // run.
    const std::vector<Transform*> children = go->transform()->Children();
    for (Transform* child : children) RebuildSubtree(child->gameObject());
}
}  // namespace

void LayoutGroup::ForceRebuild(GameObject* root) {
    if (root != nullptr) RebuildSubtree(root);
}

void LayoutGroup::RebuildAll() {
    const UiSystem* system = UiSystem::current();
    if (system == nullptr) return;
    // Nested canvases are laid out with the hierarchy that holds them.
    for (Canvas* canvas : system->RootCanvasesInOrder()) {
        // An overriding canvas nested in another is listed as a root too, but the walk from the
        // outer one already reaches it. The search starts at the parent so that the canvas cannot
        // find itself.
        const Transform* parent = canvas->transform()->parent();
        if (parent == nullptr || Canvas::FindParentCanvas(parent->gameObject()) == nullptr)
            RebuildSubtree(canvas->gameObject());
    }
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> result;
    for (const Transform* child : transform()->Children()) {
        const GameObject* go = child->gameObject();
        if (!go->activeSelf() || go->IsDestroyed()) continue;
        RectTransform* rt = go->GetComponent<RectTransform>();
        if (rt == nullptr) continue;
        // A disabled LayoutElement does not exclude its child.
        if (const LayoutElement* e = go->GetComponent<LayoutElement>(); e != nullptr && e->enabled() && e->ignoreLayout)
            continue;
        result.push_back(rt);
    }
    return result;
}

Vector2 LayoutGroup::OwnSize() const {
    const RectTransform* rt = GetComponent<RectTransform>();
    return rt != nullptr ? rt->size() : Vector2(0.0f);
}

void LayoutGroup::SetChildAlongAxes(RectTransform* child, Vector2 pos, Vector2 size) {
    // With both anchors on one point, sizeDelta is the actual size. The position is that of the
    // pivot: pos (10, 20), size (100, 40) and a centred pivot give (60, -40). The child's earlier
    // anchors are overwritten.
    child->anchorMin = child->anchorMax = Vector2(0.0f, 1.0f);
    child->sizeDelta = size;
    child->anchoredPosition = {pos.x + size.x * child->pivot.x, -(pos.y + size.y * (1.0f - child->pivot.y))};
}

Vector2 LayoutGroup::PreferredSize(const RectTransform* child) {
    Vector2 size = child->sizeDelta;
    if (const LayoutElement* e = child->GetComponent<LayoutElement>(); e != nullptr && e->enabled()) {
        // Zero counts as a set size; only a negative value falls back to the size delta. Each axis
        // is decided separately.
        if (e->preferredWidth >= 0.0f) size.x = e->preferredWidth;
        if (e->preferredHeight >= 0.0f) size.y = e->preferredHeight;
    }
    return size;
}

// Unset values of -1 become 0, so such a child claims no share of the surplus.
Vector2 LayoutGroup::FlexibleSize(const RectTransform* child) {
    Vector2 flex(0.0f);
    if (const LayoutElement* e = child->GetComponent<LayoutElement>(); e != nullptr && e->enabled())
        flex = {std::max(0.0f, e->flexibleWidth), std::max(0.0f, e->flexibleHeight)};
    return flex;
}

float LayoutGroup::StartAlong(int axis, float required) const {
    const Vector2 own = OwnSize();
    const float paddingTotal = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
    // With size 300, padding 10 and 20, and 150 required, the surplus is 120; an alignment of 0.5
    // starts the block at 10 + 60 = 70. A block that is too large has a negative surplus and
    // sticks out on the side away from its alignment, or on both when centred.
    const float surplus = own[axis] - paddingTotal - required;
    // Across: 0 left … 1 right; down: 0 top … 1 bottom.
    const float alignment = axis == 0 ? AnchorX(childAlignment) : 1.0f - AnchorY(childAlignment);
    return (axis == 0 ? padding.left : padding.top) + surplus * alignment;
}

// ---- Horizontal and vertical ----

void HorizontalOrVerticalLayoutGroup::LayoutAlong(bool isVertical) {
    std::vector<RectTransform*> children = LayoutChildren();
    if (reverseArrangement) std::reverse(children.begin(), children.end());
    // Has to come before the spacing sum, where size() - 1 would wrap around for an empty list.
    if (children.empty()) return;
    const int main = isVertical ? 1 : 0, cross = 1 - main;
    const bool controlMain = isVertical ? childControlHeight : childControlWidth;
    const bool controlCross = isVertical ? childControlWidth : childControlHeight;
    const bool expandMain = isVertical ? childForceExpandHeight : childForceExpandWidth;
    const bool expandCross = isVertical ? childForceExpandWidth : childForceExpandHeight;

    const Vector2 own = OwnSize();
    const Vector2 available = own - Vector2(padding.left + padding.right, padding.top + padding.bottom);

    std::vector<Vector2> sizes;
    float total = spacing * static_cast<float>(children.size() - 1);
    float weights = 0.0f;
    std::vector<float> weight;
    for (RectTransform* child : children) {
        const Vector2 s = controlMain || controlCross ? PreferredSize(child) : child->sizeDelta;
        sizes.push_back(s);
        total += s[main];
        // Flexible sizes count only when the group controls the main axis. Forced expansion gives
        // each child a weight of at least 1.
        const float flex = controlMain ? FlexibleSize(child)[main] : 0.0f;
        weight.push_back(expandMain ? std::max(1.0f, flex) : flex);
        weights += weight.back();
    }
    const float surplus = available[main] - total;
    // Children grow into spare room but are not shrunk when it is lacking. Once spread, the slots
    // fill the whole available length, so the first starts right at the padding.
    const bool spread = surplus > 0.0f && weights > 0.0f;
    float pos = spread ? (main == 0 ? padding.left : padding.top) : StartAlong(main, total);

    for (size_t i = 0; i < children.size(); ++i) {
        RectTransform* child = children[i];
        Vector2 size = sizes[i];
        // With 300 available, sizes 50 and 70, and spacing 20, the surplus is 160. Weights 1 and 3
        // split it into 40 and 120, giving slots of 90 and 190.
        const float slot = size[main] + (spread ? surplus * weight[i] / weights : 0.0f);
        if (controlMain) size[main] = slot;
        if (controlCross && expandCross) size[cross] = available[cross];
        Vector2 at(0.0f);
        // A child keeping its own size sits in its slot by the alignment.
        const float alongAlignment = main == 0 ? AnchorX(childAlignment) : 1.0f - AnchorY(childAlignment);
        at[main] = pos + (slot - size[main]) * alongAlignment;
        // Each child is aligned across the group by its own size, not by that of the widest or
        // tallest one.
        at[cross] = StartAlong(cross, size[cross]);
        SetChildAlongAxes(child, at, size);
        // Advances by the slot, not the child's size, so a child smaller than its slot keeps the
        // room around it.
        pos += slot + spacing;
    }
}

// ---- Grid ----

void GridLayoutGroup::ComputeCells(int& cellsX, int& cellsY) const {
    const int n = ChildCount();
    int countX = 1, countY = 1;
    const Vector2 own = OwnSize();
    if (constraint == Constraint::FixedColumnCount) {
        countX = std::max(1, constraintCount);
        // Division rounded up: 7 children in 3 columns need 3 rows.
        if (n > countX) countY = n / countX + (n % countX > 0 ? 1 : 0);
    } else if (constraint == Constraint::FixedRowCount) {
        countY = std::max(1, constraintCount);
        if (n > countY) countX = n / countY + (n % countY > 0 ? 1 : 0);
    } else {
        const auto fit = [](float space, float cell, float gap) {
            if (cell + gap <= 0.0f) return INT_MAX;
            // The last cell has no gap after it, so one gap is added to the space: 320 with cells
            // of 100 and gaps of 10 gives 330 / 110 = 3. The 0.001 keeps float error from losing a
            // cell that fits exactly.
            return std::max(1, static_cast<int>(std::floor((space + gap + 0.001f) / (cell + gap))));
        };
        countX = fit(own.x - padding.left - padding.right, cellSize.x, spacing.x);
        countY = fit(own.y - padding.top - padding.bottom, cellSize.y, spacing.y);
    }
    const int lines = [&](int perLine) {
        return std::max(1, (n + perLine - 1) / std::max(1, perLine));
    }(startAxis == Axis::Horizontal ? countX : countY);
    if (startAxis == Axis::Horizontal) {
        // Trims the grid to what the children need, so that alignment works on the block in use: 7
        // children with room for 3 columns and 5 rows give 3 by 3.
        cellsX = std::clamp(countX, 1, std::max(1, n));
        cellsY = std::clamp(countY, 1, lines);
    } else {
        cellsY = std::clamp(countY, 1, std::max(1, n));
        cellsX = std::clamp(countX, 1, lines);
    }
}

int GridLayoutGroup::CellsPerLine(int cellsX, int cellsY) const {
    return std::max(1, startAxis == Axis::Horizontal ? cellsX : cellsY);
}

Vector2 GridLayoutGroup::StartOffset(int cellsX, int cellsY) const {
    // There is one gap fewer than cells: 3 cells of 100 with gaps of 10 take 320.
    const Vector2 required(static_cast<float>(cellsX) * cellSize.x + static_cast<float>(cellsX - 1) * spacing.x,
                           static_cast<float>(cellsY) * cellSize.y + static_cast<float>(cellsY - 1) * spacing.y);
    return {StartAlong(0, required.x), StartAlong(1, required.y)};
}

Vector2Int GridLayoutGroup::CellOf(int index, int cellsX, int cellsY) const {
    const int perLine = CellsPerLine(cellsX, cellsY);
    // The remainder is the place within a line and the quotient is the line. With 3 per line,
    // index 4 is column 1, row 1 on the horizontal axis.
    Vector2Int cell = startAxis == Axis::Horizontal ? Vector2Int(index % perLine, index / perLine)
                                                    : Vector2Int(index / perLine, index % perLine);
    // Relies on the order of the Corner values: odd ones are on the right, and the last two are at
    // the bottom. Mirroring turns the cell into one counted from the top left, as PlaceChild
    // needs; in 3 columns, column 0 becomes 2.
    const int corner = static_cast<int>(startCorner);
    if (corner % 2 == 1) cell.x = cellsX - 1 - cell.x;
    if (corner / 2 == 1) cell.y = cellsY - 1 - cell.y;
    return cell;
}

void GridLayoutGroup::PlaceChild(RectTransform* child, int index, int cellsX, int cellsY, Vector2 startOffset) {
    const Vector2Int cell = CellOf(index, cellsX, cellsY);
    // One step is a cell plus its gap: from start 10 with cells of 100 and gaps of 5, column 2
    // lies at 220.
    const Vector2 pos(startOffset.x + (cellSize.x + spacing.x) * static_cast<float>(cell.x),
                      startOffset.y + (cellSize.y + spacing.y) * static_cast<float>(cell.y));
    SetChildAlongAxes(child, pos, cellSize);
}

void GridLayoutGroup::SetLayout() {
    const std::vector<RectTransform*> children = LayoutChildren();
    if (children.empty()) return;
    int cellsX = 1, cellsY = 1;
    // Counts the children again through LayoutChildren, so the grid is sized by the same rules
    // that built this list.
    ComputeCells(cellsX, cellsY);
    const Vector2 start = StartOffset(cellsX, cellsY);
    for (size_t i = 0; i < children.size(); ++i) PlaceChild(children[i], static_cast<int>(i), cellsX, cellsY, start);
}

}  // namespace Platform
