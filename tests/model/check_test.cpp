// The integrity checker: silent on sound objects, one message per kind of
// damage, and no endless walk over a list that runs in a circle.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "model/check.h"
#include "model/model_fixture.h"

namespace {

// The first message printed whenever a line or poly list runs in a circle.
const std::string heinous = "Warning! Most heinous internal structures! Report as bug!\n";

}  // namespace

// Five vertices, a triangle p1 and a quad p2, and two lines, where the later-added l2 and p2 head
// their lists. Each test undoes its damage before ending.
class check_test : public model_fixture {
 protected:
  poly* p1 = nullptr;
  poly* p2 = nullptr;
  line* l1 = nullptr;
  line* l2 = nullptr;

  void SetUp() override {
    model_fixture::SetUp();
    add_vertices(5);
    p1 = add_poly_of({0, 1, 2});
    p2 = add_poly_of({1, 2, 3, 4});
    l1 = add_line(obj, v(0), v(4), {}, 1);
    l2 = add_line(obj, v(3), v(4), {}, 1);
    // Drops the setup's output so check() returns only the checker's text.
    console();
  }

  // Runs the checker on the current object and returns only what it printed.
  std::string check() {
    check_object();
    return console();
  }
};

TEST_F(check_test, SoundObjectPrintsNothing) {
  EXPECT_EQ(check(), "");
  // A fresh empty object is silent too.
  set_current_object(new_object(20));
  console();
  EXPECT_EQ(check(), "");
}

TEST_F(check_test, EndPastTheVerticesInUse) {
  vertex* a = l2->a;
  // Slot 5 is one past the five vertices in use. The checker reports the range error, the missing
  // back reference and a closing warning.
  l2->a = v(5);
  char expected[300];
  std::snprintf(expected, sizeof expected,
                "Mucho problemo! line %p refs vertex %p (#5), only 5 verts in the object.\n"
                "Damn it! line %p refs vertex %p, but the vert doesn't ref the line!\n"
                "Warning! Internal structures from hell! Report as bug!\n",
                static_cast<void*>(l2), static_cast<void*>(v(5)), static_cast<void*>(l2),
                static_cast<void*>(v(5)));
  EXPECT_EQ(check(), expected);  // the last line: vertex 3 still names l2
  l2->a = a;
}

// p2 keeps vertex 3 as a corner but loses that vertex's reference, while vertex 0 gains a
// reference to p2. Only the first mismatch is reported; the extra reference on vertex 0 gives no
// message.
TEST_F(check_test, CornersAndReferencesThatDoNotMirror) {
  remove_vertex_ref(v(3), p2, ref_poly);
  add_vertex_ref(v(0), p2, ref_poly);
  char expected[300];
  std::snprintf(expected, sizeof expected,
                "Egad! poly %p refs vertex %p, but the vert doesn't ref the poly!\n"
                "Warning! Seriously screwed internal structures! Report as bug!\n",
                static_cast<void*>(p2), static_cast<void*>(v(3)));
  EXPECT_EQ(check(), expected);
  remove_vertex_ref(v(0), p2, ref_poly);
  add_vertex_ref(v(3), p2, ref_poly);
}

TEST_F(check_test, BrokenLinksAndCounters) {
  // Four damages: l1 loses its back link, p1 links back to itself, and both counters disagree with
  // the lists. Each gives its own line.
  l1->prev = nullptr;
  p1->prev = p1;
  obj->lines = 3;
  obj->polys = 1;
  EXPECT_EQ(check(),
            "Warning! Most non-triumphant internal structures! Report as bug!\n"
            "Warning! Very foul internal structures are bad! Report as bug!\n"
            "Ohmigod! Internal structures bite! Report as bug!\n"
            "Yow! Completely unsatisfactory internal structures! Report as insect!\n");
  l1->prev = l2;
  p1->prev = p2;
  obj->lines = 2;
  obj->polys = 2;
  // With links and counters restored the checker is silent, even though the head l2 now has a
  // prev.
  l2->prev = l1;  // the head's prev is not examined
  EXPECT_EQ(check(), "");
  l2->prev = nullptr;
}

TEST_F(check_test, ListsRunningInACircleEndTheirPass) {
  struct {
    const char* what;
    std::string expected;
  } cases[] = {
      {"line is its own successor", heinous + "Warning! Very foul internal structures are bad! Report as bug!\n"},
      {"poly is its own successor", heinous},
      {"polys form a circle of two",
       heinous + "Yow! Completely unsatisfactory internal structures! Report as insect!\n"},
  };
  // A line that follows itself ends the walk after the circle message; the lines counted then fall
  // short of obj->lines, which adds the line-count message.
  l2->next = l2;
  EXPECT_EQ(check(), cases[0].expected) << cases[0].what;
  l2->next = l1;
  p2->next = p2;  // the head; the pass ends before counting it
  obj->polys = 0;
  EXPECT_EQ(check(), cases[1].expected) << cases[1].what;
  obj->polys = 2;
  // A circle of two polys gives the circle message and then the poly-count message.
  p2->next = p1;
  p1->next = p2;
  EXPECT_EQ(check(), cases[2].expected) << cases[2].what;
  p1->next = nullptr;
}
