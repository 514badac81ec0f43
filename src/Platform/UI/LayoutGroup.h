#pragma once
#include <vector>

#include "Platform/Component.h"
#include "Platform/Math.h"
#include "Platform/UI/TextAnchor.h"

namespace Platform {

class GameObject;
class RectTransform;

// Sizes a layout group gives a child in place of the child's own size delta; also excludes a
// child from its group's layout. -1 means "not set".
class LayoutElement final : public Component {
public:
    bool ignoreLayout = false;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    float flexibleWidth = -1.0f;
    float flexibleHeight = -1.0f;
};

// Positions the active children's RectTransforms of its object. The interface lays every active
// group out each frame before drawing and hit-testing (parents before children), and
// ForceRebuild lays out the groups of a subtree at once.
class LayoutGroup : public Component {
public:
    struct Padding {
        float left = 0.0f, right = 0.0f, top = 0.0f, bottom = 0.0f;
    };

    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    virtual void SetLayout() = 0;

    // Lays out the active, enabled groups at and under `root`, parents first.
    static void ForceRebuild(GameObject* root);
    // Lays out every active group of the current world (what the interface does each frame).
    static void RebuildAll();

protected:
    LayoutGroup() = default;

    // The active children taking part (RectTransform, no LayoutElement::ignoreLayout), in order.
    std::vector<RectTransform*> LayoutChildren() const;
    // The group's own rectangle size (canvas units, before scale).
    Vector2 OwnSize() const;
    // Puts `child` at `pos` (from the group's top-left corner, x right, y down) with `size`,
    // anchoring it to the top-left corner as the usual engine does.
    static void SetChildAlongAxes(RectTransform* child, Vector2 pos, Vector2 size);
    // The child's preferred size: a LayoutElement's where set, else its size delta.
    static Vector2 PreferredSize(const RectTransform* child);
    static Vector2 FlexibleSize(const RectTransform* child);
    // Where a block of `required` size starts along an axis (0 across, 1 up) given the alignment.
    float StartAlong(int axis, float required) const;
};

// Children in a row (Horizontal) or a column (Vertical).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;
    bool reverseArrangement = false;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool isVertical) : vertical(isVertical) {}
    void LayoutAlong(bool isVertical);
    bool vertical;
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
    void SetLayout() override { LayoutAlong(false); }
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
    void SetLayout() override { LayoutAlong(true); }
};

// Children in cells of one size, filled line by line from a start corner along the start axis.
// A subclass may reuse the steps to change, say, where the last line starts.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing{0.0f, 0.0f};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void SetLayout() override;

protected:
    // The grid's columns (cellsX) and rows (cellsY) for the active children.
    void ComputeCells(int& cellsX, int& cellsY) const;
    // Cells along the start axis before the next line begins.
    int CellsPerLine(int cellsX, int cellsY) const;
    // Number of children that take part.
    int ChildCount() const { return static_cast<int>(LayoutChildren().size()); }
    // The standard start of a grid of cellsX × cellsY cells: the block's top-left corner from the
    // group's top-left corner (x right, y down), placed by padding and childAlignment.
    Vector2 StartOffset(int cellsX, int cellsY) const;
    // Child number `index` (in layout order) into its cell of a cellsX × cellsY grid starting at
    // `startOffset`, counting from the start corner along the start axis.
    void PlaceChild(RectTransform* child, int index, int cellsX, int cellsY, Vector2 startOffset);
    // Column and row (from the start corner) of child number `index`.
    Vector2Int CellOf(int index, int cellsX, int cellsY) const;
};

}  // namespace Platform
