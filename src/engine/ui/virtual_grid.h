#pragma once

#include "engine/ui/layout_group.h"

#include <functional>
#include <utility>
#include <vector>

namespace nubio {

/// A grid of many equal cells that keeps objects only for the rows in its scroll view plus a margin, so a
/// long list (students, classes, saved lists, passages) costs what its visible rows cost. It sits on a
/// scroll view's content in place of a GridLayout, places cells as that does, and makes the content as
/// tall as all its rows. Cells leaving the kept rows are switched off, named kFreeName (so a search by an
/// item's name finds only the cell that shows it) and filled again for other items.
class VirtualGrid : public CopyableComponent<VirtualGrid, LayoutGroup> {
  public:
    Vec2 cell_size{100, 100};
    Vec2 spacing{0, 0};
    /// Fixed number of columns; 0 fits as many as the width allows.
    int columns = 0;
    /// Rows kept above and below the ones in view.
    int margin_rows = 2;
    /// Makes an empty cell under the content (called only while no switched-off cell is free).
    std::function<Object*(Object& content)> make;
    /// Fills a cell for the item at index, its name too (so the item is found by name while kept).
    std::function<void(Object& cell, int index)> bind;
    /// An object of its own placed after the items (an add button as the last cell); kept and switched off
    /// like a cell of its row, never filled.
    Object* trailing = nullptr;
    /// Name of a switched-off cell.
    static constexpr const char* kFreeName = "(free)";

    VirtualGrid() { fit_height = true; }
    /// Number of items; the cells kept are filled again at the next layout pass.
    void set_count(int count);
    int count() const { return count_; }
    /// Fills every kept cell again at the next layout pass (the items changed, their number did not).
    void refresh_items() { stale_ = true; }
    /// Number of columns the current width gives.
    int column_count() const;
    /// The cell showing the item at index, or null when its row is not kept.
    Object* cell_for(int index) const;
    /// Items kept, as [first, end).
    std::pair<int, int> kept_range() const { return kept_; }
    /// Cell objects made so far (kept and free).
    std::size_t cells_made() const { return cells_.size(); }
    /// At the next layout pass, scrolls the view the least that shows the row of the item at index whole
    /// (count() is the trailing object).
    void reveal(int index) { reveal_ = index; }

    void arrange() override;
    void remap(const CloneMap& map) override;

  private:
    struct Cell {
        Object* object = nullptr;
        int index = -1; // -1: free
    };
    std::pair<int, int> rows_in_view(int rows) const;
    void scroll_to_reveal(int rows);

    std::vector<Cell> cells_;
    std::pair<int, int> kept_{0, 0};
    int count_ = 0;
    bool stale_ = false;
    int reveal_ = -1;
};

} // namespace nubio
