#include "widgets/errorbox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

namespace bulls {

void ShowErrorBox(QWidget* parent, const QString& caption, const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, parent);
  box.setTextFormat(Qt::PlainText);
  box.setEscapeButton(QMessageBox::Ok);
  box.setDefaultButton(QMessageBox::Ok);
  // A box answers a key or a click in its window: that window is active, or is about to be
  // again when an earlier box has just closed. No other window is taken over.
  const QPointer<QWidget> window = parent != nullptr ? parent->window() : nullptr;
  const QWidget* active = QApplication::activeWindow();
  const bool ours = window != nullptr && (active == nullptr || active == window);
  box.exec();
  // Not every window system hands the activation back to the window the box came from (none
  // does without a window manager); activated again, the window gives the focus back to the
  // control that had it.
  if (ours && window != nullptr && window->isVisible()) window->activateWindow();
}

}  // namespace bulls
