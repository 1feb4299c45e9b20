/*
 * Lets Return and Enter press a button from the widget that holds the focus, by an event filter
 * that takes the key press before the widget handles it.
 */
#include "widgets/keyboard.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace bulls {

namespace {

class ReturnClicks : public QObject {
 public:
  ReturnClicks(QWidget* from, QAbstractButton* button)
      : QObject(from), from_(from), button_(button) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != from_ || event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    // click() itself refuses a disabled button; a disabled field takes no keys either.
    if (!key->isAutoRepeat() && from_->isEnabled() && button_ != nullptr) button_->click();
    // Swallowed even when nothing was clicked, so a held key clicks once and its repeats go no
    // further.
    return true;
  }

 private:
  QWidget* from_;
  // Turns null if the button is destroyed first; from_ needs no such guard, being this filter's
  // parent.
  QPointer<QAbstractButton> button_;
};

}  // namespace

void ClickOnReturn(QWidget* from, QAbstractButton* button) {
  from->installEventFilter(new ReturnClicks(from, button));
}

void ButtonsTakeReturn(QWidget* root) {
  // Covers the push buttons that exist under root at the time of the call.
  for (QPushButton* button : root->findChildren<QPushButton*>()) ClickOnReturn(button, button);
}

void FocusForTyping(QLineEdit* field) {
  field->setFocus();
  field->selectAll();
}

}  // namespace bulls
