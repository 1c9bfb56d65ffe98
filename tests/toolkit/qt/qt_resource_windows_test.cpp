// Every window of the program's resource file opens on the Qt layer with
// its controls where the core placed them.
#include <QFontMetrics>
#include <QLineEdit>
#include <QWidget>
#include <string>

#include "qt_fixture.h"
#include "toolkit/qt/qt_layer.h"
#include "toolkit/resource_file.h"

TEST_F(qt_fixture, every_resource_window_opens) {
  const std::string file = std::string(GIMBLET_SOURCE_DIR) + "/resources/gim_194.prf";
  ASSERT_EQ(load_resource_file(display, file.c_str()), 0);
  const char* names[] = {"gim",         "object_list",   "warn_overflow", "warn_unsaved", "about_gim",
                         "shortcuts",   "get_name",      "disp_options",  "more_options", "create_poly",
                         "create_globe", "create_torus", "create_cylinder", "create_box", "move",
                         "stellate",    "extrude",       "flip_swap",     "spin",         "merge_verts",
                         "object_stats", "set_colors",   "tesselate"};
  for (const char* name : names) {
    ui_window* w = ui_open_window_by_name(name, screen);
    ASSERT_NE(w, nullptr) << name;
    EXPECT_EQ(ui_window_is_open(w), 1) << name;
    qt_client* c = qt_client_of(w);
    EXPECT_EQ(c->width(), w->client_w) << name;
    EXPECT_EQ(w->fb.width, w->client_w) << name;
    for (int i = 0; i < w->gadget_count; ++i) {
      auto* control = static_cast<QWidget*>(w->gadgets[i]->control);
      ASSERT_NE(control, nullptr) << name;
      EXPECT_EQ(control->x(), w->gadgets[i]->x) << name;
      // Cell-sized windows hold every control inside the client area.
      if (!(w->flags & (wf_pixel | wf_percent))) {
        EXPECT_LE(control->geometry().bottom(), w->client_h) << name << " gadget " << w->gadgets[i]->id;
      }
      // A real field shows the whole "%f" text of two-digit values such as
      // the grid spacing 25 (a thin border and Qt's own 2-pixel margins on
      // each side; with hinted fonts on a screen 100.000000 fits as well).
      if (auto* field = qobject_cast<QLineEdit*>(control); field && (w->gadgets[i]->flags & gf_real)) {
        QFontMetrics m(field->font());
        EXPECT_LE(m.horizontalAdvance(QStringLiteral("99.999999")), field->width() - 6)
            << name << " gadget " << w->gadgets[i]->id;
        // The requesters' defaults of three digits, negative ones too.
        EXPECT_LE(m.horizontalAdvance(QStringLiteral("-100.000000")), field->width() - 6)
            << name << " gadget " << w->gadgets[i]->id;
      }
    }
    // The window manager's title bar shows the whole title.
    if (w->flags & wf_requester) EXPECT_GE(w->frame_w, ui_title_frame_width(w)) << name;
    ui_close_window(w);
  }
}
