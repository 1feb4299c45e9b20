// A group box of radio buttons that reads as one selection, the index of the checked item.
// The items are the group's QRadioButton children, in the order they were added.
#pragma once

#include <QGroupBox>
#include <QList>

class QRadioButton;

namespace bulls {

class RadioGroup : public QGroupBox {
  Q_OBJECT
 public:
  explicit RadioGroup(QWidget* parent = nullptr);

  int ItemIndex() const;
  // Checks item `index` without running anything connected to the group.
  void SetItemIndex(int index);
  QString ItemText(int index) const;
  QList<QRadioButton*> Items() const;

 protected:
  bool event(QEvent* event) override;

 private:
  void KeepTabOnChosen();
};

}  // namespace bulls
