// Requesters and menus on Qt: the file requester returns the whole path,
// the colour requester starts on black and keeps its custom colours, and
// menu items show the core's check marks and greyed state.
#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <string>

#include "qt_fixture.h"
#include "toolkit/qt/qt_layer.h"

namespace {

// Runs `answer` on the modal dialog once it is up.
template <typename Dialog>
void answer_dialog(std::function<void(Dialog*)> answer) {
  // The zero-delay timer only fires once an event loop runs, which is the modal dialog's own loop,
  // so the answer runs while the requester is up even though it is queued before the blocking
  // call. If the active modal widget is not a `Dialog`, the answer is skipped.
  QTimer::singleShot(0, [answer] {
    auto* d = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    if (d) answer(d);
  });
}

}  // namespace

TEST_F(qt_fixture, file_requester_returns_the_whole_path) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // The long folder name makes the full path longer than 79 characters, as asserted below, so the
  // comparison catches a result that was cut short at that length.
  QString deep = dir.path() + "/a_folder_name_long_enough_to_push_the_path_past_eighty_characters";
  ASSERT_TRUE(QDir().mkpath(deep));
  QString file = deep + "/mesh.nff";
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  ASSERT_GT(file.size(), 79);
  // The lambda takes the path by value because it runs later, from the timer. It selects the file
  // that was just created and accepts the dialog.
  answer_dialog<QFileDialog>([file](QFileDialog* d) {
    d->selectFile(file);
    static_cast<QDialog*>(d)->accept();
  });
  const char* chosen = ui_file_requester(nullptr, "Load NFF", "*.nff", "NFF files", 0);
  ASSERT_NE(chosen, nullptr);
  // The expected value is the path in the local 8-bit file name encoding that `QFile::encodeName`
  // gives, which is the form a `char` path takes.
  EXPECT_EQ(std::string(chosen), QFile::encodeName(file).toStdString());

  // Rejecting the save requester must give a null pointer, not an empty string.
  answer_dialog<QFileDialog>([](QFileDialog* d) { d->reject(); });
  EXPECT_EQ(ui_file_requester(nullptr, "Save NFF", "*.nff", "NFF files", 1), nullptr);
}

TEST_F(qt_fixture, colour_requester_starts_black_and_keeps_custom_colours) {
  QColor seen_start;
  // Capturing by reference is sound here because the answer runs inside the `ui_color_requester`
  // call below, while `seen_start` is still alive.
  answer_dialog<QColorDialog>([&seen_start](QColorDialog* d) {
    seen_start = d->currentColor();
    // Custom colour slot 3 is set from inside the first opening, so that the second opening can
    // check the slot kept its value.
    QColorDialog::setCustomColor(3, QColor(10, 20, 30));
    d->setCurrentColor(QColor(255, 0, 0));
    d->accept();
  });
  // The (1, 2, 3) passed in is not what the dialog starts on; the dialog must start on black.
  // Accepting returns the chosen red as `ui_rgb(255, 0, 0)`.
  EXPECT_EQ(ui_color_requester(screen, nullptr, ui_rgb(1, 2, 3)), ui_rgb(255, 0, 0));
  EXPECT_EQ(seen_start, QColor(Qt::black));
  QColor custom;
  answer_dialog<QColorDialog>([&custom](QColorDialog* d) {
    custom = QColorDialog::customColor(3);
    d->reject();
  });
  // Rejecting the colour requester returns `ui_no_color`.
  EXPECT_EQ(ui_color_requester(screen, nullptr, ui_rgb(1, 2, 3)), ui_no_color);
  EXPECT_EQ(custom, QColor(10, 20, 30));
}

TEST_F(qt_fixture, message_boxes_show_their_text_as_typed) {
  // The text holds tags and a link, so it only matches character for character if the box shows it
  // as plain text. The trailing newline must survive as well.
  const char* text = "Can't open <b>file</b> <a href=x>x.nff</a>: error 2001\n";
  QString seen;
  Qt::TextFormat format = Qt::AutoText;
  answer_dialog<QMessageBox>([&](QMessageBox* box) {
    seen = box->text();
    format = box->textFormat();
    box->accept();
  });
  // The text is passed through "%s" so that its characters are never read as format directives.
  ui_message(nullptr, "%s", text);
  EXPECT_EQ(format, Qt::PlainText);
  EXPECT_EQ(seen.toStdString(), text);
}

TEST_F(qt_fixture, menu_items_show_check_marks_and_greying) {
  ui_window* w = build_window("menus");
  ui_menu* m = ui_build_menu(display, "View");
  // `mf_toggle | mf_checked` makes an item that starts checked, `mf_toggle` alone one that starts
  // unchecked, and `mf_notenabled` a greyed item.
  ui_build_menu_item(m, "Grid", 0, mf_toggle | mf_checked, 0);
  ui_build_menu_item(m, "Axes", 1, mf_toggle, 0);
  ui_build_menu_item(m, "Later", 2, mf_notenabled, 0);
  ASSERT_EQ(ui_build_attach_menu(w, m), 0);
  ASSERT_EQ(ui_open_window(w, screen), ui_done);
  // After the window opens, the menu's platform pointer holds the `QMenu` that the Qt layer built.
  QList<QAction*> actions = static_cast<QMenu*>(m->platform)->actions();
  ASSERT_EQ(actions.size(), 3);
  EXPECT_TRUE(actions[0]->isChecked());
  EXPECT_FALSE(actions[1]->isChecked());
  EXPECT_FALSE(actions[2]->isEnabled());
  // Settling and clearing here keeps events from the opening out of the count below.
  settle();
  events.clear();
  // Triggering the checked toggle turns it off: the one `ev_menu` event reports item 0 with its
  // new state 0.
  actions[0]->trigger();
  settle();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].kind, ev_menu);
  EXPECT_EQ(events[0].item, 0);
  EXPECT_EQ(events[0].checked, 0);
  EXPECT_FALSE(actions[0]->isChecked());
  // A check mark set from the core side must reach the `QAction`; after this call, item 1 shows as
  // checked.
  ui_check_menu_item(w, 0, 1, 1);
  EXPECT_TRUE(actions[1]->isChecked());
}
