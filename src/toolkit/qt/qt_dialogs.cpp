// File and colour requesters. The chosen path is kept whole in the layer's
// record (valid until the next call); the colour dialog's 16 custom colours
// live there too, so they persist from one call to the next.
#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QRegularExpression>

#include "toolkit/qt/qt_layer.h"
#include "toolkit/toolkit_private.h"

namespace {
// One Qt name filter per line of description and pattern.
QStringList name_filters(const char* pattern, const char* description) {
  QStringList patterns = QString::fromUtf8(pattern ? pattern : "*").split(QLatin1Char('\n'));
  QStringList descriptions = QString::fromUtf8(description ? description : "").split(QLatin1Char('\n'));
  QStringList filters;
  for (qsizetype i = 0; i < patterns.size(); ++i) {
    QString p = patterns[i];
    p.replace(QLatin1Char(';'), QLatin1Char(' '));
    filters << QStringLiteral("%1 (%2)").arg(i < descriptions.size() ? descriptions[i] : QString(), p);
  }
  return filters;
}

// The extension of a filter "text (*.ext ...)": its first pattern's, or empty.
QString filter_suffix(const QString& filter) {
  qsizetype star = filter.lastIndexOf(QStringLiteral("(*."));
  if (star < 0) return {};
  QString rest = filter.mid(star + 3);
  qsizetype end = rest.indexOf(QRegularExpression(QStringLiteral("[ )]")));
  QString suffix = end < 0 ? rest : rest.left(end);
  return suffix.contains(QLatin1Char('*')) ? QString() : suffix;
}
}  // namespace

const char* ui_file_requester(ui_window* w, const char* title, const char* pattern, const char* description,
                              int save) {
  ui_present_changes(qt_layer.display);  // the dialog runs its own loop
  QStringList filters = name_filters(pattern, description);
  QFileDialog dialog(qt_frame_of(w), QString::fromUtf8(title ? title : ""), QDir::currentPath());
  dialog.setNameFilters(filters);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  if (save) {
    // A name typed without extension gets the filter's; the dialog adds it
    // before it asks about overwriting, so it asks about the right file.
    dialog.setDefaultSuffix(QString::fromStdString(ui_extension_of_pattern(pattern)).mid(1));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);  // asks before overwriting
    if (filters.size() > 1) {
      // The name gets the chosen filter's extension unless it has one.
      dialog.setDefaultSuffix(filter_suffix(filters.first()));
      QObject::connect(&dialog, &QFileDialog::filterSelected,
                       [&dialog](const QString& f) { dialog.setDefaultSuffix(filter_suffix(f)); });
    }
  } else {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
  }
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return nullptr;
  QByteArray path = QFile::encodeName(dialog.selectedFiles().first());
  if (path.isEmpty()) return nullptr;
  qt_layer.chosen_path.assign(path.constData(), static_cast<size_t>(path.size()));
  if (save) qt_layer.chosen_path = ui_with_save_extension(qt_layer.chosen_path, pattern);
  return qt_layer.chosen_path.c_str();
}

ui_color ui_color_requester(ui_screen*, ui_window* w, ui_color) {
  ui_present_changes(qt_layer.display);
  for (int i = 0; i < 16; ++i) QColorDialog::setCustomColor(i, QColor::fromRgb(qt_layer.custom_colors[i]));
  QColorDialog dialog(Qt::black, qt_frame_of(w));
  dialog.setOption(QColorDialog::DontUseNativeDialog);
  int result = dialog.exec();
  for (int i = 0; i < 16; ++i) qt_layer.custom_colors[i] = QColorDialog::customColor(i).rgb() & 0xffffffu;
  if (result != QDialog::Accepted) return ui_no_color;
  QColor c = dialog.selectedColor();
  return ui_rgb(c.red(), c.green(), c.blue());
}
