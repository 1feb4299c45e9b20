#include "widgets/radiogroup.h"

#include <QChildEvent>
#include <QRadioButton>
#include <QSignalBlocker>
#include <vector>

namespace bulls {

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
  {
    // Checking one item unchecks the one before, so every item keeps quiet meanwhile.
    std::vector<QSignalBlocker> quiet;
    quiet.reserve(items.size());
    for (QRadioButton* item : items) quiet.emplace_back(item);
    items[index]->setChecked(true);
  }
  KeepTabOnChosen();
}

QString RadioGroup::ItemText(int index) const {
  const QList<QRadioButton*> items = Items();
  return index >= 0 && index < items.size() ? items[index]->text() : QString();
}

// The group is one tab stop, at its chosen item, as the arrows move the choice inside it: only
// the chosen item takes the focus by Tab and Backtab. Tab thus lands on it at once, and a screen
// reader hears of that item alone (a focus passed on from another item would be reported last).
void RadioGroup::KeepTabOnChosen() {
  const QList<QRadioButton*> items = Items();
  const int chosen = ItemIndex();
  for (int i = 0; i < items.size(); ++i) {
    const bool tab = chosen < 0 || i == chosen;
    items[i]->setFocusPolicy(tab ? Qt::StrongFocus : Qt::ClickFocus);
  }
}

// The items are radio buttons only once they are built, by the time they are polished.
bool RadioGroup::event(QEvent* event) {
  if (event->type() == QEvent::ChildPolished) {
    auto* item = qobject_cast<QRadioButton*>(static_cast<QChildEvent*>(event)->child());
    if (item != nullptr) {
      connect(item, &QRadioButton::toggled, this, &RadioGroup::KeepTabOnChosen,
              Qt::UniqueConnection);
      KeepTabOnChosen();
    }
  }
  return QGroupBox::event(event);
}

}  // namespace bulls
