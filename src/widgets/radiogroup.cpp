#include "widgets/radiogroup.h"

#include <QChildEvent>
#include <QFocusEvent>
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

// The items are watched from the moment they join the group: at that time they are not yet
// radio buttons, so the type is looked at when their events come.
void RadioGroup::childEvent(QChildEvent* event) {
  if (event->added()) event->child()->installEventFilter(this);
  QGroupBox::childEvent(event);
}

// The group is one tab stop: Tab and Backtab enter it at its chosen item, as arrows move the
// choice inside it.
bool RadioGroup::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    auto* item = qobject_cast<QRadioButton*>(watched);
    const int chosen = ItemIndex();
    if (item != nullptr && !item->isChecked() && chosen >= 0 &&
        (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)) {
      Items().at(chosen)->setFocus(reason);
      return true;
    }
  }
  return QGroupBox::eventFilter(watched, event);
}
