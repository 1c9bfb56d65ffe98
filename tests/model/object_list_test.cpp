// Objects and the object list: creation, list_top, deletion, switching,
// naming, emptying, and the messages these print.
#include <gtest/gtest.h>

#include <string>

#include "app/settings.h"
#include "model/core_settings.h"
#include "model/model_fixture.h"
#include "app/commands/main_commands.h"

using object_list_test = model_fixture;

// Asked capacities below 20 come back as 20, and anything from 20 up to 762 is kept as asked. So
// -5, 0 and 19 each give 20, while 500 and 762 stay as they are.
TEST_F(object_list_test, CapacityHasAFloorOf20AndALimitOf762) {
  struct {
    int asked, expected;
  } cases[] = {{-5, 20}, {0, 20}, {19, 20}, {20, 20}, {500, 500}, {762, 762}};
  for (auto c : cases) {
    object* o = new_object(c.asked);
    ASSERT_NE(o, nullptr) << c.asked;
    EXPECT_EQ(o->vertex_max, c.expected);
    EXPECT_STREQ(o->name, "newobject");
    EXPECT_EQ(o->vertices, 0);
  }
  // The message count is taken before the refused call, so the check sees exactly one new message.
  size_t shown = hl_messages().size();
  EXPECT_EQ(new_object(763), nullptr);
  ASSERT_EQ(hl_messages().size(), shown + 1);
  EXPECT_EQ(hl_last_message(), "not enough memory for vertex data.");
  // A capacity of 763 is refused, yet the console shows a deletion under the default name. The
  // half-built object goes through normal deletion, is not kept, and so does not add to the count.
  EXPECT_EQ(console(), "Deleting object 'newobject'\n");
  // Seven objects remain: the fixture's own plus the six cases.
  EXPECT_EQ(object_list.object_count, 7);
}

// New objects go after the tail. list_top and the current object stay on the fixture's object.
TEST_F(object_list_test, NewObjectsAppendAndLeaveListTopAlone) {
  EXPECT_EQ(object_list.first_object, obj);
  EXPECT_EQ(object_list.list_top, obj);
  object* b = new_object(100);
  object* c = new_object(100);
  EXPECT_EQ(obj->next, b);
  EXPECT_EQ(b->next, c);
  EXPECT_EQ(object_list.list_top, obj);
  EXPECT_EQ(object_list.current_object, obj);  // new objects do not become current
  EXPECT_EQ(object_list.object_count, 3);
}

// The journal sizes and undo switch are read from core_settings when an object is created. With
// default_undo at 0 no action ring is allocated. The fixture's object, made earlier with undo on,
// keeps its ring.
TEST_F(object_list_test, NewObjectTakesJournalSettings) {
  core_settings.action_buf = 3000;
  core_settings.operation_buf = 10;
  core_settings.default_undo = 0;
  object* o = new_object(50);
  EXPECT_EQ(o->action_bufsize, 3000);
  EXPECT_EQ(o->operation_bufsize, 10);
  EXPECT_EQ(o->undo_active, 0);
  EXPECT_EQ(o->action, nullptr);
  EXPECT_EQ(obj->undo_active, 1);
  EXPECT_NE(obj->action, nullptr);
}

// List obj, b, c with list_top on c. Deleting c moves list_top back to b. Deleting the head obj
// then leaves list_top on b and makes b both first and current. With d appended, deleting b, which
// has no predecessor, moves list_top forward to d.
TEST_F(object_list_test, DeletingListTopMovesItToPredecessorOrSuccessor) {
  object* b = new_object(100);
  object* c = new_object(100);
  object_list.list_top = c;
  delete_object(c);
  EXPECT_EQ(object_list.list_top, b);
  delete_object(obj);  // the head, but not list_top
  EXPECT_EQ(object_list.list_top, b);
  EXPECT_EQ(object_list.first_object, b);
  EXPECT_EQ(object_list.current_object, b);
  object* d = new_object(100);
  object_list.list_top = b;
  set_current_object(d);
  delete_object(b);
  EXPECT_EQ(object_list.list_top, d);
  EXPECT_EQ(object_list.first_object, d);
  EXPECT_EQ(object_list.object_count, 1);
}

TEST_F(object_list_test, DeletingCurrentObjectSwitchesFirstWithMessages) {
  object* b = new_object(100);
  set_object_name(b, "second");
  // Reading the console here drops the output of the calls above, so the next check sees only the
  // deletion's output.
  console();
  delete_object(obj);
  // Deleting the current object prints the deletion, then the switch to the first remaining
  // object. current_vertices follows the new current object.
  EXPECT_EQ(console(), "Deleting object 'newobject'\nCurrent object is now 'second'\n");
  EXPECT_EQ(object_list.current_object, b);
  EXPECT_EQ(object_list.current_vertices, b->vertex);
}

TEST_F(object_list_test, DeleteCurrentObject) {
  // With one object, delete_current_object does nothing and prints nothing.
  delete_current_object();  // the only object stays
  EXPECT_EQ(object_list.object_count, 1);
  EXPECT_EQ(console(), "");
  object* b = new_object(100);
  set_current_object(b);
  delete_current_object();  // the last of two: the first becomes current
  EXPECT_EQ(object_list.current_object, obj);
  EXPECT_EQ(object_list.object_count, 1);
  EXPECT_EQ(object_list.first_object, obj);
}

// delete_all_objects prints one deletion per object in list order and no switch message. It leaves
// the list empty, including when an object holds journalled polys.
TEST_F(object_list_test, DeleteAllObjectsPrintsEachDeletionAndNoSwitch) {
  object* b = new_object(100);
  set_object_name(b, "b");
  // The helpers add to obj, the fixture's object, not to b.
  add_vertices(3);
  add_poly_of({0, 1, 2}, 0);
  console();
  delete_all_objects();
  EXPECT_EQ(console(), "Deleting object 'newobject'\nDeleting object 'b'\n");
  EXPECT_EQ(object_list.first_object, nullptr);
  EXPECT_EQ(object_list.current_object, nullptr);
  EXPECT_EQ(object_list.object_count, 0);
}

// Names are cut to 79 characters. A null name or a null object changes nothing. find_object is
// case-sensitive and returns the earlier of two objects with the same name.
TEST_F(object_list_test, NamesAndFinding) {
  EXPECT_STREQ(object_name(nullptr), "(nullobj)");
  std::string long_name(100, 'x');
  set_object_name(obj, long_name.c_str());
  EXPECT_EQ(std::string(obj->name), std::string(79, 'x'));
  set_object_name(obj, nullptr);
  set_object_name(nullptr, "ignored");
  EXPECT_EQ(std::string(obj->name).size(), 79u);
  object* b = new_object(30);
  object* c = new_object(30);
  set_object_name(b, "Box");
  set_object_name(c, "Box");
  EXPECT_EQ(find_object("Box"), b);
  EXPECT_EQ(find_object("box"), nullptr);
  EXPECT_EQ(find_object(nullptr), nullptr);
}

TEST_F(object_list_test, SetCurrentObjectMessagesAndShortcut) {
  // A null object is announced as '(nullobj)', yet the current object stays obj.
  set_current_object(nullptr);
  EXPECT_EQ(console(), "Current object is now '(nullobj)'\n");
  EXPECT_EQ(object_list.current_object, obj);
  object* b = new_object(30);
  set_current_object(b);
  EXPECT_EQ(console(), "Current object is now 'newobject'\n");
  EXPECT_EQ(object_list.current_vertices, b->vertex);
}

// empty_object drops every vertex, poly and line and renames the object 'untitled'. The capacity
// of 500 and the undo switch survive.
TEST_F(object_list_test, EmptyObjectClearsEverythingButCapacityAndJournal) {
  add_vertices(4);
  add_poly_of({0, 1, 2, 3}, 0);
  add_poly_of({0, 1, 2}, 0);
  add_line(obj, v(0), v(3), {}, 0);
  // A journalled removal (last argument 0) hands the line to the journal instead of freeing it.
  // empty_object must clear that too.
  remove_line(obj, obj->line, 0);  // held by the journal
  add_line(obj, v(1), v(2), {}, 1);
  empty_object(obj);
  EXPECT_EQ(obj->vertices, 0);
  EXPECT_EQ(obj->polys, 0);
  EXPECT_EQ(obj->triangles, 0);
  EXPECT_EQ(obj->quads, 0);
  EXPECT_EQ(obj->lines, 0);
  EXPECT_EQ(obj->poly, nullptr);
  EXPECT_EQ(obj->line, nullptr);
  EXPECT_STREQ(obj->name, "untitled");
  EXPECT_EQ(obj->vertex_max, 500);
  EXPECT_EQ(obj->undo_active, 1);
}

// Two operations, each undone. The second undo takes away the poly's addition, and unsaved_changes
// returns to 0. empty_current_object returns 1, keeps unsaved_changes at 0 and collapses the
// journal so that current, oldest and newest coincide. An undo after that restores nothing.
TEST_F(object_list_test, EmptyCurrentObjectResetsTheJournal) {
  begin_operation(obj);
  add_vertices(3, 0);
  add_poly_of({0, 1, 2}, 0);
  end_operation(obj);
  begin_operation(obj);
  remove_poly(obj, obj->poly, 0);
  end_operation(obj);
  undo(obj);
  undo(obj);  // the poly's addition is undone: only the journal holds it
  EXPECT_EQ(obj->unsaved_changes, 0);
  EXPECT_EQ(empty_current_object(), 1);
  EXPECT_EQ(obj->unsaved_changes, 0);
  EXPECT_EQ(obj->current_op, obj->oldest_op);
  EXPECT_EQ(obj->current_op, obj->newest_op);
  undo(obj);
  EXPECT_EQ(obj->vertices, 0);
}

TEST_F(object_list_test, AppendingAfterDeletingTheTailKeepsTheOrder) {
  object* b = new_object(20);
  object* c = new_object(20);
  // Deleting the tail must move last_object back to b. Otherwise d would not be linked after b.
  delete_object(c);  // the tail
  object* d = new_object(20);
  EXPECT_EQ(b->next, d);
  delete_object(obj);
  delete_object(b);
  delete_object(d);  // now empty
  // Once the list is empty, last_object is null, so the next appends start a fresh list.
  EXPECT_EQ(object_list.last_object, nullptr);
  object* e = new_object(20);
  object* f = new_object(20);
  EXPECT_EQ(object_list.first_object, e);
  EXPECT_EQ(e->next, f);
  EXPECT_EQ(object_list.last_object, f);
  EXPECT_EQ(object_list.object_count, 2);
}
