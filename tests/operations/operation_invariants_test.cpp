// Every mesh operation over the corpus of small meshes, with and without a
// selection: the integrity check stays silent, no vertex becomes NaN or
// infinite, and one undo brings the object back exactly.
#include <gtest/gtest.h>

#include <functional>

#include "model/check.h"
#include "model/core_settings.h"
#include "model/journal.h"
#include "model/object.h"
#include "model/selection.h"
#include "operations/extrude.h"
#include "operations/flip_swap.h"
#include "operations/mesh_corpus.h"
#include "operations/poly_split.h"
#include "operations/reshape.h"
#include "operations/spin.h"
#include "operations/stellate.h"
#include "operations/tesselate.h"
#include "operations/transforms.h"
#include "support/core_fixture.h"

namespace {

// Pairs a label for SCOPED_TRACE with a call that acts on whatever object is current.
struct named_operation {
  const char* name;
  std::function<void()> run;
};

// None of the 17 entries takes an object argument; they act on the current object, which fresh
// sets before each run.
const named_operation operations[] = {
    {"stellate normal", [] { stellate_command(1.0, stellate_own_radius, stellate_normal); }},
    {"stellate radial mean", [] { stellate_command(0.5, stellate_mean_radius, stellate_radial); }},
    {"extrude depth open", [] { extrude_command(1.0, extrude_depth, walls_open, startup_view.d.axis); }},
    {"extrude radial outline", [] { extrude_command(1.0, extrude_radial, walls_outline, startup_view.d.axis); }},
    {"extrude flat all", [] { extrude_command(2.0, extrude_radial_flat, walls_all, startup_view.d.axis); }},
    {"flip y about centre", [] { flip_swap_command(2, about_center); }},
    {"swap xz", [] { flip_swap_command(5, about_origin); }},
    {"spin", [] { spin_command(0.5, 3, startup_view.v.axis); }},
    {"split quads", [] { split_quads(); }},
    {"triangulate", [] { triangulate_nonplanar(); }},
    {"tesselate 2", [] { tesselate_command(2); }},
    {"tesselate 3", [] { tesselate_command(3); }},
    {"centre", [] { center_object(); }},
    {"spherize", [] { spherize_object(); }},
    {"flatten", [] { flatten_vertices(startup_view.d.axis); }},
    {"square edges", [] { square_edges(); }},
    {"move", [] { move_selection(vec3{1, 2, 3}); }},
};

class operation_invariants : public core_fixture {
 protected:
  void SetUp() override {
    core_fixture::SetUp();
    core_settings.action_buf = 30000;  // no overflow warning for these sizes
  }

  // Every even slot is selected; on the cube that is slots 0, 2, 4 and 6, and no face has all four
  // corners among them.
  object* fresh(const corpus_mesh& mesh, bool select_some) {
    object* obj = new_object(50);
    set_current_object(obj);
    build_mesh(obj, mesh);
    if (select_some)
      for (int i = 0; i < obj->vertices; i += 2) select_vertex(&obj->vertex[i]);
    return obj;
  }
};

TEST_F(operation_invariants, every_operation_on_every_mesh_checks_clean_and_undoes_in_one_step) {
  // 2 selection states × 7 meshes × 17 operations gives 238 runs, each on its own new object.
  for (bool select_some : {false, true})
    for (const corpus_mesh& mesh : mesh_corpus())
      for (const named_operation& op : operations) {
        SCOPED_TRACE(std::string(op.name) + " on " + mesh.name + (select_some ? ", half selected" : ""));
        object* obj = fresh(mesh, select_some);
        const mesh_snapshot before = snapshot(obj);
        const int changes = obj->unsaved_changes;
        op.run();
        // mark is taken after the operation, so its own messages are ignored; both console
        // expectations below then see only text printed from the first check_object onward.
        const size_t mark = reported().console.size();
        check_object();
        EXPECT_EQ(reported().console.substr(mark), "");
        EXPECT_TRUE(all_finite(obj));
        if (obj->unsaved_changes != changes) {  // else nothing was recorded (e.g. already centred)
          undo(obj);
          EXPECT_EQ(differences_within_rounding(before, snapshot(obj)), "");
          check_object();
          EXPECT_EQ(reported().console.substr(mark), "");
        }
        // Deleting each object keeps the object list from growing over the 238 runs.
        delete_object(obj);
      }
}

}  // namespace
