// Vertex selection and the require_allv rule for polys and lines.
#include <gtest/gtest.h>

#include "model/core_settings.h"
#include "model/model_fixture.h"
#include "model/selection.h"

using selection_test = model_fixture;

TEST_F(selection_test, PolyAndLineSelectionFollowRequireAllv) {
  add_vertices(4);
  poly* tri = add_poly_of({0, 1, 2});
  line* l = add_line(obj, v(2), v(3), {}, 1);
  select_vertex(v(0));
  select_vertex(v(1));
  select_vertex(v(3));
  struct {
    int require_allv;
    int poly_sel, line_sel;
  } cases[] = {{1, 0, 0}, {0, 1, 1}};
  for (auto c : cases) {
    // The rule is read from the shared core_settings at each call, so changing it in the loop
    // changes the results at once.
    core_settings.require_allv = static_cast<uint8_t>(c.require_allv);
    EXPECT_EQ(poly_selected(tri), c.poly_sel) << c.require_allv;
    EXPECT_EQ(line_selected(l), c.line_sel) << c.require_allv;
    EXPECT_EQ(count_selected_polys(), c.poly_sel);
    EXPECT_EQ(count_selected_lines(), c.line_sel);
  }
  // The partly and half checks hold only while some corners are unselected. Selecting v(2) makes
  // both elements fully selected.
  EXPECT_EQ(poly_partly_selected(tri), 1);
  EXPECT_EQ(poly_all_selected(tri), 0);
  EXPECT_EQ(line_half_selected(l), 1);
  EXPECT_EQ(line_all_selected(l), 0);
  select_vertex(v(2));
  EXPECT_EQ(poly_all_selected(tri), 1);
  EXPECT_EQ(poly_partly_selected(tri), 0);
  EXPECT_EQ(line_all_selected(l), 1);
  EXPECT_EQ(line_half_selected(l), 0);
}

TEST_F(selection_test, SelectReportsOnlyNewSelections) {
  add_vertices(3);
  // select_vertex returns 1 only when the vertex was not yet selected.
  EXPECT_EQ(select_vertex(v(1)), 1);
  EXPECT_EQ(select_vertex(v(1)), 0);
  EXPECT_EQ(count_selected(), 1);
  EXPECT_EQ(any_selected(), 1);
  v(2)->flags |= vf_hidden;
  // select_all also selects the hidden v(2). The visible counts leave it out.
  select_all();
  EXPECT_EQ(count_selected(), 3);
  EXPECT_EQ(count_visible(), 2);
  EXPECT_EQ(count_selected_visible(), 2);
  deselect_all();
  EXPECT_EQ(any_selected(), 0);
}

TEST_F(selection_test, DoubleClickSpreadsThroughPolysNotLines) {
  add_vertices(7);
  add_poly_of({0, 1, 2});
  add_poly_of({2, 3, 4, 5});
  add_line(obj, v(5), v(6), {}, 1);
  // With 4 added to the mode, an unselected vertex is left alone. On a selected vertex, the
  // selection spreads over polys sharing corners: from 0 through 2 to 3, 4 and 5, making 6. It
  // does not cross the line to 6.
  toggle_vertex(v(0), 1 + 4);  // double click on an unselected vertex: nothing
  EXPECT_EQ(count_selected(), 0);
  toggle_vertex(v(0), 1);
  EXPECT_EQ(count_selected(), 1);
  toggle_vertex(v(0), 1 + 4);
  EXPECT_EQ(count_selected(), 6);
  EXPECT_FALSE(v(6)->flags & vf_selected);
  // A plain toggle on the selected v(3) deselects it.
  toggle_vertex(v(3), 1);
  EXPECT_FALSE(v(3)->flags & vf_selected);
}

TEST_F(selection_test, ConnectedSelectionCrossesALongChainFromEitherEnd) {
  // A strip of triangles 300 vertices long, numbered so that the spread runs
  // against the array order, and a separate triangle that must stay as it is.
  constexpr int chain = 300;
  add_vertices(chain + 3);
  // Triangle i uses vertices i+2, i+1 and i, so consecutive triangles share an edge and all 300
  // vertices form one connected strip.
  for (int i = 0; i + 2 < chain; i++) add_poly_of({i + 2, i + 1, i});
  add_poly_of({chain, chain + 1, chain + 2});
  // Starting from the last, the first or the middle vertex, the spread must reach all 300 vertices
  // and never the separate triangle.
  for (int seed : {chain - 1, 0, chain / 2}) {
    deselect_all();
    select_vertex(v(seed));
    select_connected();
    EXPECT_EQ(count_selected(), chain) << seed;
    EXPECT_FALSE(v(chain)->flags & vf_selected) << seed;
  }
  deselect_all();
  select_connected();  // nothing selected: nothing to spread
  EXPECT_EQ(count_selected(), 0);
}
