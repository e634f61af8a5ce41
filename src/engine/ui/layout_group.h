#pragma once

#include "engine/component.h"
#include "engine/math.h"

namespace nubio {

class Engine;
class Object;

/// Inner margins of a layout, reference units.
struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

/// Places the active children of its object; optionally resizes its object to fit them.
class LayoutGroup : public Component {
  public:
    Padding padding;
    /// Grows or shrinks the object's height / width to the children (a content-size fitter).
    bool fit_height = false;
    bool fit_width = false;

    /// Places the children now.
    virtual void arrange() = 0;
    std::uint32_t traits() const override { return kTraitLayout; }

  protected:
    /// Resizes o on the axes asked to wanted (reference units) in its parent; a tolerance above 0 leaves
    /// an axis alone while it is already within that of wanted.
    static void fit(Object& o, bool fit_w, bool fit_h, Vec2 wanted, float tolerance = 0);
    /// Places child with its top-left corner at (x, y) below the parent's top-left, size w x h.
    static void place_top_left(Object& child, float x, float y, float w, float h);
    /// Columns of cell_w with gap between them that fit in width less the padding (at least 1), or
    /// columns when it is above 0.
    static int grid_column_count(int columns, float width, const Padding& padding, float cell_w, float gap);
};

/// Arranges children in a grid of equal cells, left to right and top to bottom.
class GridLayout : public CopyableComponent<GridLayout, LayoutGroup> {
  public:
    Vec2 cell_size{100, 100};
    Vec2 spacing{0, 0};
    /// Fixed number of columns; 0 fits as many as the width allows.
    int columns = 0;

    /// Number of columns the current width gives.
    int column_count() const;
    void arrange() override;
};

/// Stacks children top to bottom (the horizontal variant goes left to right).
class VerticalLayout : public CopyableComponent<VerticalLayout, LayoutGroup> {
  public:
    float spacing = 0;
    /// Stretches each child to the inner width.
    bool control_child_width = true;
    void arrange() override;
};

/// On a child of a horizontal layout: the gap before this child in place of the layout's spacing (0 for a
/// word written joined to the one before it).
class LayoutSpacing : public CopyableComponent<LayoutSpacing> {
  public:
    float before = 0;
};

/// Lines children up left to right (a child with a LayoutSpacing sets its own gap before it).
class HorizontalLayout : public CopyableComponent<HorizontalLayout, LayoutGroup> {
  public:
    float spacing = 0;
    /// Stretches each child to the inner height.
    bool control_child_height = true;
    void arrange() override;
};

} // namespace nubio
