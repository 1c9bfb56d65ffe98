// Gadget controls: push buttons, check boxes (toggles), radio buttons and
// line edits on a window's client area. Controls only report; the core owns
// every value, and showing a value set by the core never reports it back.
#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QValidator>
#include <algorithm>
#include <cstring>

#include "toolkit/qt/qt_layer.h"

qt_line_edit::qt_line_edit(ui_window* w, int gadget_id, QWidget* parent) : QLineEdit(parent), win(w), id(gadget_id) {}

void qt_line_edit::focusInEvent(QFocusEvent* e) {
  QLineEdit::focusInEvent(e);
  if (win) qt_queue(win, ev_text, id, 0, qt_text_bytes(text()));
}

void qt_line_edit::focusOutEvent(QFocusEvent* e) {
  QLineEdit::focusOutEvent(e);
  if (win) qt_queue(win, ev_text, id, 0, qt_text_bytes(text()));
}

// Keys typed into a field belong to it; none reach the window's callback,
// except Escape in a requester, which cancels it wherever the focus is.
void qt_line_edit::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape && win && (win->flags & wf_requester)) {
    qt_queue(win, ev_key, key_escape);
    e->accept();
    return;
  }
  QLineEdit::keyPressEvent(e);
  e->accept();
}

namespace {

// Refuses an edit that would make the text longer than the core reads back
// (counted in UTF-8 bytes, as the core counts). A longer value the core put
// there (a huge number) may still be shortened.
class qt_length_limit : public QValidator {
 public:
  explicit qt_length_limit(qt_line_edit* edit) : QValidator(edit), edit_(edit) {}
  State validate(QString& input, int&) const override {
    qsizetype bytes = input.toUtf8().size();
    return bytes <= std::max<qsizetype>(ui_input_text_max, edit_->shown_bytes) ? Acceptable : Invalid;
  }

 private:
  qt_line_edit* edit_;
};

QAbstractButton* make_button(ui_gadget* g, QWidget* parent) {
  QString label = QString::fromUtf8(g->text.c_str());
  if (g->flags & gf_radio) {
    auto* b = new QRadioButton(label, parent);
    b->setAutoExclusive(false);  // the core keeps the radio groups
    return b;
  }
  if (g->flags & gf_toggle) return new QCheckBox(label, parent);
  return new QPushButton(label, parent);
}

QWidget* create_button(ui_window* w, ui_gadget* g, qt_client* client) {
  QAbstractButton* b = make_button(g, client);
  b->setGeometry(g->x, g->y, g->width, w->display->char_height + 3);
  if (b->isCheckable()) b->setChecked(g->state != 0);
  int id = g->id;
  QObject::connect(b, &QAbstractButton::clicked, client, [w, id, b, client](bool checked) {
    qt_queue(w, ev_gadget, id, checked ? 1 : 0);
    // Keys go to the window again at once.
    if (b->hasFocus()) client->setFocus();
  });
  return b;
}

int qt_real_field_width(const QFontMetrics& m) {
  return m.horizontalAdvance(QStringLiteral("-100.000000")) + 6;
}

QWidget* create_input(ui_window* w, ui_gadget* g, qt_client* client) {
  auto* e = new qt_line_edit(w, g->id, client);
  int width = g->width + ui_input_control_extra_cells * w->display->char_width;
  // A real number shows "%f" whole ("-100.000000" and shorter) inside the
  // 1-pixel border and Qt's 2-pixel margins, or the line edit scrolls the
  // first digit away.
  if (g->flags == gf_real) width = std::max(width, qt_real_field_width(e->fontMetrics()));
  e->setGeometry(g->x, g->y - 1, width, w->display->char_height + 4);
  // A thin border and no padding leave the text the whole field.
  e->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid #808080; padding: 0px; background: white; }"));
  e->setTextMargins(0, 0, 0, 0);
  e->setValidator(new qt_length_limit(e));
  int id = g->id;
  QObject::connect(e, &QLineEdit::textChanged, e, [e, id](const QString& t) {
    if (e->win) qt_queue(e->win, ev_text, id, 0, qt_text_bytes(t));
  });
  QObject::connect(e, &QLineEdit::returnPressed, e, [e, id] {
    if (e->win) qt_queue(e->win, ev_text_done, id);
  });
  return e;
}

}  // namespace

bool sys_prepare_gadget(ui_window*, ui_gadget* g) {
  if (g) g->control = nullptr;
  return true;
}

void qt_create_control(ui_window* w, ui_gadget* g) {
  qt_client* client = qt_client_of(w);
  QWidget* c = g->kind == gk_input ? create_input(w, g, client) : create_button(w, g, client);
  c->setFont(qt_layer.prop_font);
  c->show();
  g->control = c;
}

// A window whose frame is not built yet (a requester never opened) gets the
// control together with its frame.
int sys_create_control(ui_window* w, ui_gadget* g) {
  if (!w || !g || !w->display) return 1;
  if (qt_client_of(w)) qt_create_control(w, g);
  return 0;
}

void sys_update_control(ui_window*, ui_gadget* g, const char* shown_text) {
  if (!g || !g->control) return;
  auto* c = static_cast<QWidget*>(g->control);
  QSignalBlocker quiet(c);
  if (auto* e = qobject_cast<QLineEdit*>(c)) {
    if (auto* field = dynamic_cast<qt_line_edit*>(e)) field->shown_bytes = shown_text ? std::strlen(shown_text) : 0;
    e->setText(QString::fromUtf8(shown_text ? shown_text : ""));
    e->setCursorPosition(0);  // a number too long for the field shows its leading digits
  } else if (auto* b = qobject_cast<QAbstractButton*>(c); b && b->isCheckable()) {
    b->setChecked(g->state != 0);
  }
}

void sys_destroy_control(ui_window*, ui_gadget* g) {
  if (!g || !g->control) return;
  auto* c = static_cast<QWidget*>(g->control);
  if (auto* e = dynamic_cast<qt_line_edit*>(c)) e->win = nullptr;
  QObject::disconnect(c, nullptr, nullptr, nullptr);
  delete c;
  g->control = nullptr;
}

void sys_focus_control(ui_window*, ui_gadget* g) {
  if (!g || !g->control) return;
  auto* c = static_cast<QWidget*>(g->control);
  c->setFocus();
  // Its text is selected, ready to be typed over, with the start in view.
  if (auto* e = qobject_cast<QLineEdit*>(c)) e->setSelection(static_cast<int>(e->text().size()), -static_cast<int>(e->text().size()));
}
