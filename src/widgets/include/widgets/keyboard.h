// Playing by keyboard in a plain window: Return and the keypad's Enter press buttons as they do in
// a dialog, and the focus goes where the next key is wanted.
#pragma once

class QAbstractButton;
class QLineEdit;
class QWidget;

namespace bulls {

// Return or Enter on `from` clicks `button`, only while the button is enabled. A held key clicks
// once, as Space does.
void ClickOnReturn(QWidget* from, QAbstractButton* button);

// Every push button under `root` answers Return and Enter as it answers Space.
void ButtonsTakeReturn(QWidget* root);

// The field takes the focus with its text selected, so that typing replaces it.
void FocusForTyping(QLineEdit* field);

}  // namespace bulls
