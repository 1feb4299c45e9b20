#include "widgets/errorbox.h"

#include <QMessageBox>

namespace bulls {

void ShowErrorBox(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, QStringLiteral("ошибка"), text, QMessageBox::Ok, parent);
  box.setTextFormat(Qt::PlainText);
  box.setEscapeButton(QMessageBox::Ok);
  box.setDefaultButton(QMessageBox::Ok);
  box.exec();
}

}  // namespace bulls
