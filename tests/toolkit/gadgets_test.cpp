// Gadgets: layout in text cells when built, values by id with their missing
// sentinels, what the controls show, and radio groups.
#include <gtest/gtest.h>

#include "toolkit/toolkit_test_support.h"

namespace {
// shown and checked read what the platform control displays, not the gadget's stored value.
class gadgets : public toolkit_fixture {
 protected:
  void SetUp() override {
    toolkit_fixture::SetUp();
    w = open_window("req");
    ASSERT_NE(w, nullptr);
  }
  std::string shown(int id) { return hl_control_of(w, id)->text; }
  int checked(int id) { return hl_control_of(w, id)->checked; }
  ui_window* w = nullptr;
};
}  // namespace

// Traced: the integer field is 8 cells wide and moves the cursor column from 2 to 12, and the text
// field is 12 cells wide and moves it from 12 to 26. After moving back to 0, the "OK" button moves
// it to 3, and the radio button's 56 pixels round up to (56 + 6) / 7 = 8 cells, giving 11.
TEST_F(gadgets, LayoutAdvancesTheTextCursor) {
  ui_build_move(w, 2, 3);
  ui_gadget* n = ui_build_input(w, 1, gf_integer);
  EXPECT_EQ(n->x, 3 * hl_char_width + 1);
  EXPECT_EQ(n->y, 3 * hl_line_height + 1);
  EXPECT_EQ(n->width, 8 * hl_char_width);
  EXPECT_EQ(w->cursor_column, 2 + 1 + 9);
  ui_gadget* t = ui_build_input(w, 2, gf_text);
  EXPECT_EQ(t->width, 12 * hl_char_width);
  EXPECT_EQ(t->text, "(none)");
  EXPECT_EQ(w->cursor_column, 12 + 1 + 13);
  ui_build_move(w, 0, 0);
  ui_gadget* b = ui_build_button(w, "OK", 3, 0, 0);
  EXPECT_EQ(b->x, 1);
  EXPECT_EQ(b->width, 2 * hl_char_width + 7);
  EXPECT_EQ(w->cursor_column, 3);  // 21 pixels round up to 3 cells
  ui_gadget* r = ui_build_button(w, "Radio", 4, gf_radio | gf_on, 2);
  EXPECT_EQ(r->width, 5 * hl_char_width + 21);
  EXPECT_EQ(r->state, 1);
  EXPECT_EQ(r->group, 2);
  EXPECT_EQ(w->cursor_column, 3 + (56 + 6) / 7);
  EXPECT_EQ(checked(4), 1);
}

TEST_F(gadgets, LabelsAreLimitedAndAdvanceTheCursor) {
  // Three labels more than the limit are requested.
  for (int i = 0; i < ui_max_labels + 3; ++i) ui_build_label(w, "ab");
  EXPECT_EQ(w->label_count, ui_max_labels);
  EXPECT_EQ(w->cursor_column, 2 * ui_max_labels);  // refused labels do not move it
  // Each "ab" label is two cells wide, so the second one starts at column 2.
  EXPECT_EQ(w->labels[1].column, 2);
}

TEST_F(gadgets, GadgetsBeyondTheLimitOrWithoutControlAreLeftOut) {
  // When control creation fails, nothing is built and the gadget count stays at 0.
  hl_fail_next(hl_fail_create_control);
  EXPECT_EQ(ui_build_input(w, 1, gf_integer), nullptr);
  EXPECT_EQ(w->gadget_count, 0);
  // Once the limit is reached, a button and an input gadget are both refused.
  for (int i = 0; i < ui_max_gadgets; ++i) ASSERT_NE(ui_build_button(w, "b", static_cast<int16_t>(i + 1), 0, 0), nullptr);
  EXPECT_EQ(ui_build_button(w, "b", 99, 0, 0), nullptr);
  EXPECT_EQ(ui_build_input(w, 98, gf_text), nullptr);
  EXPECT_EQ(w->gadget_count, ui_max_gadgets);
}

TEST_F(gadgets, MissingGadgetsGiveTheSentinels) {
  // A missing id, or a null window, yields 69, 69.69 or nullptr from the getters, and 0 from the
  // setters.
  EXPECT_EQ(ui_get_long(w, 5), 69);
  EXPECT_EQ(ui_get_state(w, 5), 69);
  EXPECT_EQ(ui_get_float(w, 5), 69.69);
  EXPECT_EQ(ui_get_text(w, 5), nullptr);
  EXPECT_EQ(ui_get_long(nullptr, 5), 69);
  EXPECT_EQ(ui_set_long(w, 5, 1), 0);
  EXPECT_EQ(ui_set_float(w, 5, 1), 0);
  EXPECT_EQ(ui_set_text(w, 5, "x"), 0);
  EXPECT_EQ(ui_set_state(w, 5, 1), 0);
}

TEST_F(gadgets, ControlsShowTheFormattedValue) {
  ui_build_input(w, 1, gf_integer);
  ui_build_input(w, 2, gf_real);
  ui_build_input(w, 3, gf_text);
  EXPECT_EQ(shown(1), "");  // fields start empty until a value is set
  EXPECT_EQ(ui_set_long(w, 1, -1234567), 1);
  EXPECT_EQ(shown(1), "-1234567");
  ui_set_float(w, 2, 2.5);
  EXPECT_EQ(shown(2), "2.500000");
  // Large reals print in fixed notation with six decimals, not in exponent form.
  ui_set_float(w, 2, -1.0e14);
  EXPECT_EQ(shown(2), "-100000000000000.000000");
  ui_set_text(w, 3, "abcdefghijklmnopqrst");  // 20 characters, 14 shown
  EXPECT_EQ(shown(3), "abcdefghijklmn");
  EXPECT_STREQ(ui_get_text(w, 3), "abcdefghijklmnopqrst");
  // A null text is refused with 0, and the earlier text stays.
  EXPECT_EQ(ui_set_text(w, 3, nullptr), 0);
  EXPECT_STREQ(ui_get_text(w, 3), "abcdefghijklmnopqrst");
}

TEST_F(gadgets, BuiltDefaultsAreStoredAsBySetters) {
  ui_gadget* n = ui_build_input(w, 1, gf_integer);
  // min and max are set on the gadget directly; the default value goes through the window like a
  // setter.
  ui_build_gadget_min(n, 1);
  ui_build_gadget_max(n, 10);
  ui_build_gadget_long(w, n, 4);
  ui_gadget* t = ui_build_input(w, 2, gf_text);
  ui_build_gadget_float(w, t, 3.5);  // a text gadget stores but does not show it
  EXPECT_EQ(n->min, 1);
  EXPECT_EQ(n->max, 10);
  EXPECT_EQ(ui_get_long(w, 1), 4);
  EXPECT_EQ(shown(1), "4");
  EXPECT_EQ(ui_get_float(w, 2), 3.5);
  EXPECT_EQ(shown(2), "(none)");
  ui_gadget* f = ui_build_input(w, 3, gf_real);
  // A real field starts with a range of -1e14 to 1e14.
  EXPECT_EQ(f->min, -1.0e14);
  EXPECT_EQ(f->max, 1.0e14);
}

TEST_F(gadgets, RadioGroupsTurnOffOnlyTheirOwnMembers) {
  // A group-1 radio in another window checks that group clearing stays within one window.
  ui_window* other = open_window("other");
  ui_build_button(other, "x", 1, gf_radio | gf_on, 1);
  ui_build_button(w, "a", 1, gf_radio | gf_on, 1);
  ui_build_button(w, "b", 2, gf_radio, 1);
  ui_build_button(w, "c", 3, gf_radio | gf_on, 2);
  ui_build_button(w, "t", 4, gf_toggle | gf_on, 1);
  // Turning b on clears only a, the other on member of window w's group 1.
  ui_set_state(w, 2, 1);
  EXPECT_EQ(ui_get_state(w, 1), 0);
  EXPECT_EQ(checked(1), 0);
  EXPECT_EQ(ui_get_state(w, 2), 1);
  EXPECT_EQ(checked(2), 1);
  EXPECT_EQ(ui_get_state(w, 3), 1);      // another group
  EXPECT_EQ(ui_get_state(w, 4), 1);      // not a radio
  EXPECT_EQ(ui_get_state(other, 1), 1);  // another window
  // Switching a radio off turns no other member on.
  ui_set_state(w, 2, 0);                 // off leaves the others alone
  EXPECT_EQ(ui_get_state(w, 1), 0);
  EXPECT_EQ(checked(2), 0);
}

TEST_F(gadgets, ActivationNeedsAnOpenWindowAndAnInputGadget) {
  ui_build_button(w, "b", 1, 0, 0);
  ui_build_input(w, 2, gf_text);
  // A button cannot take the focus, so the focused gadget stays 0.
  ui_activate_gadget(w, 1);
  EXPECT_EQ(hl_focus_gadget(), 0);
  ui_activate_gadget(w, 2);
  EXPECT_EQ(hl_focus_gadget(), 2);
  // After the close, activating the gadget leaves no focused window.
  ui_close_window(w);
  ui_activate_gadget(w, 2);
  EXPECT_EQ(hl_focus_window(), nullptr);
}
