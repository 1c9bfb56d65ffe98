// Randomised soak of the model and its journal: thousands of journalled
// changes with undo and redo, through array growth and ring overflow. Every
// undo and redo must give back exactly the state it claims, and the object
// must stay sound throughout.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <random>
#include <vector>

#include "model/check.h"
#include "model/core_settings.h"
#include "model/model_fixture.h"

namespace {

// What undo must restore: vertex positions by slot, polys and lines by the
// slots they use (as sorted lists: relinking changes the list order).
struct snapshot {
  std::vector<double> positions;
  std::vector<std::vector<int>> polys;
  std::vector<std::vector<int>> lines;
  bool operator==(const snapshot&) const = default;
};

snapshot take(const object* obj) {
  snapshot s;
  for (int i = 0; i < obj->vertices; i++) {
    const vec3& p = obj->vertex[i].position;
    s.positions.insert(s.positions.end(), {p.x, p.y, p.z});
  }
  for (const poly* p = obj->poly; p; p = p->next) {
    std::vector<int> corners;
    for (int i = 0; i < p->n; i++) corners.push_back(vertex_slot(obj, p->vertices[i]));
    s.polys.push_back(corners);
  }
  for (const line* l = obj->line; l; l = l->next)
    s.lines.push_back({vertex_slot(obj, l->a), vertex_slot(obj, l->b)});
  std::sort(s.polys.begin(), s.polys.end());
  std::sort(s.lines.begin(), s.lines.end());
  return s;
}

}  // namespace

class soak_test : public model_fixture {
 protected:
  std::mt19937 rng{20240611};
  int budget = 0;  // bytes the current operation may still record

  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }

  poly* nth_poly(int k) {
    poly* p = obj->poly;
    while (k-- > 0) p = p->next;
    return p;
  }

  line* nth_line(int k) {
    line* l = obj->line;
    while (k-- > 0) l = l->next;
    return l;
  }

  void add_random_poly() {
    int n = 3 + pick(4);
    if (obj->vertices < n) return;
    std::vector<int> slots;
    while (static_cast<int>(slots.size()) < n) {
      int s = pick(obj->vertices);
      if (std::find(slots.begin(), slots.end(), s) == slots.end()) slots.push_back(s);
    }
    add_poly_of(slots, 0);
    budget -= 5;
  }

  void remove_random_vertex() {
    vertex* x = v(pick(obj->vertices));
    while (x->references) {
      if (x->references->kind == ref_poly)
        remove_poly(obj, static_cast<poly*>(x->references->target), 0);
      else
        remove_line(obj, static_cast<line*>(x->references->target), 0);
      budget -= 5;
    }
    remove_vertex(obj, x, 0);
    budget -= 29;
  }

  void random_change() {
    int choice = pick(10);
    if (choice < 3 || obj->vertices < 8) {
      vec3 at{double(pick(200) - 100), double(pick(200) - 100), double(pick(200) - 100)};
      add_vertex(obj, at, nullptr, nullptr, 0, 0);
      budget -= 67;
    } else if (choice == 3) {
      remove_random_vertex();
    } else if (choice == 4) {
      vec3 by{double(pick(9) - 4), double(pick(9) - 4), 1.0};
      if (pick(2))
        move_vertex(v(pick(obj->vertices)), by);
      else
        place_vertex(v(pick(obj->vertices)), by);
      budget -= 29;
    } else if (choice == 5) {
      add_random_poly();
    } else if (choice == 6) {
      add_line(obj, v(pick(obj->vertices)), v(pick(obj->vertices)), {}, 0);
      budget -= 5;
    } else if (choice == 7 && obj->polys > 0) {
      remove_poly(obj, nth_poly(pick(obj->polys)), 0);
      budget -= 5;
    } else if (choice == 8 && obj->lines > 0) {
      remove_line(obj, nth_line(pick(obj->lines)), 0);
      budget -= 5;
    } else if (choice == 9 && obj->polys > 0) {
      poly* p = nth_poly(pick(obj->polys));
      remove_poly_vertex(p, pick(p->n), 0);
      budget -= 10;
    }
  }

  // The most a random_change may record: a vertex added, or one removed
  // together with every poly and line using it.
  int largest_change() const {
    int most = act_size_vertex_add;
    for (int i = 0; i < obj->vertices; i++) {
      int uses = 0;
      for (const vertex_ref* r = obj->vertex[i].references; r; r = r->next) uses++;
      most = std::max(most, act_size_vertex + act_size_element * uses);
    }
    return most;
  }

  void expect_sound() {
    console();
    check_object();
    ASSERT_EQ(console(), "");
    int polys = 0, triangles = 0, quads = 0, lines = 0;
    for (const poly* p = obj->poly; p; p = p->next) {
      polys++;
      triangles += p->n == 3;
      quads += p->n == 4;
    }
    for (const line* l = obj->line; l; l = l->next) lines++;
    ASSERT_EQ(obj->polys, polys);
    ASSERT_EQ(obj->triangles, triangles);
    ASSERT_EQ(obj->quads, quads);
    ASSERT_EQ(obj->lines, lines);
  }
};

TEST_F(soak_test, JournalledChangesUndoAndRedoExactly) {
  obj = new_object(20);
  set_current_object(obj);
  std::deque<snapshot> history{take(obj)};
  size_t at = 0;  // history[at] is the present state
  int undos = 0, redos = 0, grown = 0;
  for (int round = 0; round < 2500; round++) {
    int roll = pick(20);
    if (roll < 5 && obj->current_op != obj->oldest_op) {
      undo(obj);
      ASSERT_GT(at, 0u) << "round " << round;
      ASSERT_EQ(take(obj), history[--at]) << "undo in round " << round;
      undos++;
    } else if (roll < 7 && obj->current_op != obj->newest_op) {
      redo(obj);
      ASSERT_LT(at + 1, history.size());
      ASSERT_EQ(take(obj), history[++at]) << "redo in round " << round;
      redos++;
    } else {
      int capacity = obj->vertex_max;
      begin_operation(obj);
      for (budget = 1300; budget > 0 && pick(12) != 0;) random_change();
      end_operation(obj);
      grown += obj->vertex_max != capacity;
      history.erase(history.begin() + static_cast<long>(at) + 1, history.end());
      history.push_back(take(obj));
      at++;
      if (history.size() > 101) {
        history.pop_front();
        at--;
      }
    }
    if (round % 100 == 0) {
      ASSERT_NO_FATAL_FAILURE(expect_sound());
    }
  }
  ASSERT_NO_FATAL_FAILURE(expect_sound());
  EXPECT_EQ(reported().running, 1);
  EXPECT_GT(undos, 300);
  EXPECT_GT(redos, 50);
  EXPECT_GE(grown, 4);
  EXPECT_NE(obj->oldest_op, 0);  // the rings overflowed
}

// Ordinary editing keeps every operation within what journal_fits accepts (or
// to one record, which always fits): then no ring size from the smallest up
// may ever need to drop the operation being recorded, which would quit.
TEST_F(soak_test, SmallRingsNeverFailThroughOrdinaryEditing) {
  for (int run = 0; run < 60; run++) {
    core_settings.action_buf = static_cast<int16_t>(134 + pick(4000 - 134 + 1));
    core_settings.operation_buf = static_cast<int16_t>(2 + pick(9));
    SCOPED_TRACE(testing::Message() << "action ring " << core_settings.action_buf << ", operation ring "
                                    << core_settings.operation_buf);
    object* old = obj;
    obj = new_object(20);
    ASSERT_NE(obj, nullptr);
    ASSERT_EQ(obj->undo_active, 1);
    set_current_object(obj);
    delete_object(old);
    for (int round = 0; round < 150; round++) {
      int roll = pick(10);
      if (roll == 0) {
        undo(obj);
      } else if (roll == 1) {
        redo(obj);
      } else {
        begin_operation(obj);
        // What journal_fits accepts: a sum below the ring less two records.
        const int fits = obj->action_bufsize - 2 * act_size_vertex_add - 1;
        budget = std::max(fits, act_size_vertex_add);
        while (budget >= largest_change() && pick(6) != 0) random_change();
        end_operation(obj);
      }
      ASSERT_EQ(reported().running, 1) << "round " << round;
      ASSERT_EQ(obj->undo_active, 1) << "round " << round;
    }
    ASSERT_NO_FATAL_FAILURE(expect_sound());
  }
}
