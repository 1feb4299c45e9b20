#include "radiogroup.h"

#include <QRadioButton>

RadioGroup::RadioGroup(QWidget* parent) : QGroupBox(parent) {}

QList<QRadioButton*> RadioGroup::Items() const {
  return findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
}

int RadioGroup::ItemIndex() const {
  const QList<QRadioButton*> items = Items();
  for (int i = 0; i < items.size(); ++i) {
    if (items[i]->isChecked()) return i;
  }
  return -1;
}

void RadioGroup::SetItemIndex(int index) {
  const QList<QRadioButton*> items = Items();
  if (index < 0 || index >= items.size()) return;
  QList<bool> blocked;
  for (QRadioButton* item : items) blocked << item->blockSignals(true);
  items[index]->setChecked(true);
  for (int i = 0; i < items.size(); ++i) items[i]->blockSignals(blocked[i]);
}

QString RadioGroup::ItemText(int index) const {
  const QList<QRadioButton*> items = Items();
  return index >= 0 && index < items.size() ? items[index]->text() : QString();
}
