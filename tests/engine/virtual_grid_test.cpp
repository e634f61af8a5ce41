// A grid of many items that keeps objects only for the rows in view: where its cells stand, which are kept
// as the list scrolls, shrinks and changes, and that a kept cell is found and tapped like any other.

#include "app_harness.h"

#include "engine/ui/button.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/virtual_grid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace nubio;

namespace {

constexpr int kColumns = 3;

class VirtualGridTest : public ::testing::Test {
  protected:
    AppHarness h;
    Object* canvas = nullptr;
    Object* view = nullptr;
    Object* content = nullptr;
    VirtualGrid* grid = nullptr;
    std::vector<std::string> items;
    int made = 0;
    std::vector<int> tapped;

    // A view 700 x 400 (its viewport 684 x 362) over cells 200 x 120 with 12 between: three rows show.
    void build(int count) {
        canvas = make_panel(h.engine().scene_root(), "Canvas", RectTransform::stretch());
        view = make_scroll_view(*canvas, "Lista", RectTransform::at({0, 1}, {100, -100}, {700, 400}, {0, 1}),
                                "");
        content = scroll_content(*view);
        grid = content->add<VirtualGrid>();
        grid->cell_size = {200, 120};
        grid->spacing = {12, 12};
        grid->padding = {8, 8, 8, 8};
        grid->columns = kColumns;
        grid->margin_rows = 1;
        grid->make = [this](Object& parent) {
            ++made;
            Object* b = make_button(parent, "", RectTransform{}, "");
            b->get<Button>()->on_click.add([this, b] { tapped.push_back(std::stoi(b->name().substr(1))); });
            return b;
        };
        grid->bind = [this](Object& cell, int index) {
            cell.set_name("C" + std::to_string(index));
            if (Object* label = cell.find_descendant("Text"))
                label->get<Text>()->text = items[std::size_t(index)];
        };
        for (int i = 0; i < count; ++i)
            items.push_back("Alunno " + std::to_string(i));
        grid->set_count(count);
        h.engine().rebuild_layout(view);
    }
    ScrollView& scroll() { return *view->get<ScrollView>(); }
    int active_cells() const {
        int n = 0;
        for (std::size_t i = 0; i < content->child_count(); ++i)
            n += content->child(i)->active_self();
        return n;
    }
};

// The cells a plain grid of the same shape gives the first items, and the content as tall as every row.
TEST_F(VirtualGridTest, CellsStandWhereAGridOfEveryItemPutsThem) {
    build(3000);
    Object* plain =
        make_panel(*canvas, "Piena", RectTransform::at({0, 1}, {0, 0}, {content->rect_size().x, 10}));
    auto* full = plain->add<GridLayout>();
    full->cell_size = grid->cell_size;
    full->spacing = grid->spacing;
    full->padding = grid->padding;
    full->columns = kColumns;
    full->fit_height = true;
    for (int i = 0; i < 30; ++i)
        make_panel(*plain, "P" + std::to_string(i), RectTransform{});
    h.engine().rebuild_layout(plain);
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        Object* cell = grid->cell_for(i);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->name(), "C" + std::to_string(i));
        const Rect a = cell->world_rect(), b = plain->child(std::size_t(i))->world_rect();
        const Rect ca = content->world_rect(), cb = plain->world_rect();
        EXPECT_FLOAT_EQ(a.x - ca.x, b.x - cb.x);
        EXPECT_FLOAT_EQ((ca.y + ca.h) - (a.y + a.h), (cb.y + cb.h) - (b.y + b.h));
        EXPECT_FLOAT_EQ(a.w, 200);
    }
    EXPECT_FLOAT_EQ(content->rect_size().y, 8 + 1000 * 120 + 999 * 12 + 8) << "1,000 rows of three";
    EXPECT_EQ(grid->cell_for(30), nullptr);
    EXPECT_LE(active_cells(), (3 + 2) * kColumns) << "the rows in view and a margin, not 3,000 cells";
    EXPECT_EQ(content->find("C0"), grid->cell_for(0)) << "a kept item is found by its name";
    EXPECT_EQ(content->child(1), grid->cell_for(1)) << "and by its place among the content's children";
}

// Scrolling keeps the rows in view (with their margin) and fills the same few cells again.
TEST_F(VirtualGridTest, ScrollingKeepsTheRowsInViewWithFewCells) {
    build(3000);
    const int first_made = made;
    struct Stop {
        float position; // 1 = top
        int row_in_view;
    };
    for (Stop s : {Stop{0.5f, 500}, Stop{0.f, 999}, Stop{0.25f, 750}, Stop{1.f, 0}}) {
        SCOPED_TRACE(s.position);
        scroll().set_vertical_normalized_position(s.position);
        h.frames(1);
        auto [first, end] = grid->kept_range();
        const int item = s.row_in_view * kColumns;
        EXPECT_LE(first, item);
        EXPECT_GT(end, item);
        EXPECT_LE(end - first, (4 + 2) * kColumns);
        Object* cell = grid->cell_for(item);
        ASSERT_NE(cell, nullptr);
        EXPECT_TRUE(cell->active_in_hierarchy());
        EXPECT_EQ(cell->find_descendant("Text")->get<Text>()->text, items[std::size_t(item)]);
        const Rect vp = scroll().viewport->world_rect(), c = cell->world_rect();
        EXPECT_TRUE(c.y < vp.y + vp.h && c.y + c.h > vp.y) << "the row asked for is in the viewport";
    }
    EXPECT_LE(made - first_made, 2 * kColumns) << "cells are reused, not made per row scrolled";
    EXPECT_LE(active_cells(), (4 + 2) * kColumns);
}

// Without a margin, exactly the rows that reach into the viewport are kept, at any scroll position.
TEST_F(VirtualGridTest, WithoutAMarginEveryRowReachingIntoTheViewAndNoOtherIsKept) {
    build(300);
    grid->margin_rows = 0;
    for (float position : {1.f, 0.97f, 0.5f, 0.333f, 0.01f, 0.f}) {
        SCOPED_TRACE(position);
        scroll().set_vertical_normalized_position(position);
        h.frames(1);
        const Rect vp = scroll().viewport->world_rect(), ct = content->world_rect();
        std::vector<int> wanted;
        for (int row = 0; row < 100; ++row) {
            const float top = ct.y + ct.h - (8 + row * 132.f), bottom = top - 120;
            if (bottom < vp.y + vp.h && top > vp.y)
                wanted.push_back(row);
        }
        ASSERT_FALSE(wanted.empty());
        EXPECT_LE(grid->kept_range().first, wanted.front() * kColumns);
        EXPECT_GE(grid->kept_range().second, (wanted.back() + 1) * kColumns);
        EXPECT_LE(grid->kept_range().second - grid->kept_range().first, int(wanted.size() + 1) * kColumns)
            << "at most a row past the edge";
    }
}

// Fewer items, changed items, no items: the kept cells follow, the spare ones are switched off.
TEST_F(VirtualGridTest, ShrinkingAndChangingTheItemsRefillsTheKeptCells) {
    build(3000);
    scroll().set_vertical_normalized_position(0);
    h.frames(1);
    items.resize(4);
    items[0] = "Anna";
    grid->set_count(4);
    h.engine().rebuild_layout(view);
    h.frames(1);
    EXPECT_EQ(grid->kept_range(), (std::pair{0, 4})) << "the view is back at the top of two rows";
    EXPECT_EQ(active_cells(), 4);
    EXPECT_FALSE(scroll().vertical_scrollbar_visible());
    EXPECT_EQ(grid->cell_for(0)->find_descendant("Text")->get<Text>()->text, "Anna");

    items[3] = "Bea";
    grid->refresh_items();
    h.frames(1);
    EXPECT_EQ(grid->cell_for(3)->find_descendant("Text")->get<Text>()->text, "Bea");

    grid->set_count(0);
    h.frames(1);
    EXPECT_EQ(active_cells(), 0);
    EXPECT_FLOAT_EQ(content->rect_size().y, 16);
}

// A kept cell is a real object: a tap reaches it (and only a cell in view can be tapped).
TEST_F(VirtualGridTest, ACellInViewTakesATap) {
    build(300);
    h.tap("Lista/Viewport/Content/C4");
    scroll().set_vertical_normalized_position(0);
    h.frames(1);
    h.tap("Lista/Viewport/Content/C299");
    EXPECT_EQ(tapped, (std::vector<int>{4, 299}));
}

// An object of its own after the items (an add button) is the last cell: placed after them while its row is
// kept, switched off otherwise; a cell switched off loses its item's name, so a name finds only what shows.
TEST_F(VirtualGridTest, TheTrailingObjectIsTheLastCellAndFreeCellsLoseTheirNames) {
    build(4);
    Object* add = make_button(*content, "Aggiungi", RectTransform{}, "+");
    grid->trailing = add;
    grid->set_count(4);
    h.frames(1);
    std::vector<std::string> names;
    for (std::size_t i = 0; i < content->child_count(); ++i)
        if (content->child(i)->active_self())
            names.push_back(content->child(i)->name());
    EXPECT_EQ(names, (std::vector<std::string>{"C0", "C1", "C2", "C3", "Aggiungi"}));
    const Rect c3 = grid->cell_for(3)->world_rect(), a = add->world_rect();
    EXPECT_FLOAT_EQ(a.x - c3.x, 200 + 12) << "beside the fourth item, where a fifth would stand";
    EXPECT_FLOAT_EQ(a.y, c3.y);

    for (int i = 4; i < 300; ++i)
        items.push_back("Alunno " + std::to_string(i));
    grid->set_count(300);
    h.frames(1);
    EXPECT_FALSE(add->active_self()) << "its row is far below the view";
    EXPECT_FLOAT_EQ(content->rect_size().y, 8 + 101 * 120 + 100 * 12 + 8) << "a row more for it";
    scroll().set_vertical_normalized_position(0);
    h.frames(1);
    EXPECT_TRUE(add->active_in_hierarchy());
    h.tap("Lista/Viewport/Content/Aggiungi");

    grid->set_count(2);
    h.frames(2);
    EXPECT_EQ(content->find("C3"), nullptr) << "no switched-off cell answers to an item's name";
    int free = 0;
    for (std::size_t i = 0; i < content->child_count(); ++i)
        if (!content->child(i)->active_self()) {
            ++free;
            EXPECT_EQ(content->child(i)->name(), VirtualGrid::kFreeName);
        }
    EXPECT_GT(free, 0);
    EXPECT_TRUE(add->active_self());
}

// Revealing an item scrolls the least that shows its row whole: down to a row below, up to a row above, not
// at all for a row already in view.
TEST_F(VirtualGridTest, RevealScrollsTheLeastThatShowsTheRow) {
    build(300);
    auto row_in_view = [&](int index) {
        Object* cell = grid->cell_for(index);
        if (!cell)
            return false;
        const Rect vp = scroll().viewport->world_rect(), c = cell->world_rect();
        return c.y >= vp.y - 0.01f && c.y + c.h <= vp.y + vp.h + 0.01f;
    };
    grid->reveal(150);
    h.frames(1);
    ASSERT_TRUE(row_in_view(150));
    const Rect vp = scroll().viewport->world_rect();
    EXPECT_NEAR(grid->cell_for(150)->world_rect().y, vp.y, 0.01f) << "a row below comes in at the bottom";

    grid->reveal(120);
    h.frames(1);
    ASSERT_TRUE(row_in_view(120));
    EXPECT_NEAR(grid->cell_for(120)->world_rect().y + 120, vp.y + vp.h, 0.01f) << "a row above at the top";

    const float before = scroll().vertical_normalized_position();
    grid->reveal(121);
    h.frames(1);
    EXPECT_EQ(scroll().vertical_normalized_position(), before) << "already in view";
    grid->reveal(299);
    h.frames(1);
    EXPECT_TRUE(row_in_view(299));
    EXPECT_NEAR(scroll().vertical_normalized_position(), 0, 0.001) << "the end, but for the bottom padding";
}

} // namespace
