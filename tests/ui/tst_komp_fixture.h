// The page "Угадывает компьютер" as a user meets it: a fresh game window, its controls found by
// name, answers typed and buttons clicked, the draws of the generator fixed in advance and every
// modal box caught.
#pragma once

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "support/uitest.h"
#include "ui/unit1/Unit1.h"
#include "widgets/radiogroup.h"

namespace kompfixture {

class KompPage {
 public:
  KompPage() {
    using uitest::Find;
    QWidget* root = &form;
    proposal = Find<QLineEdit>(root, "Edit_komp_variant");
    bulls = Find<QLineEdit>(root, "Edit_komp_game_b");
    cows = Find<QLineEdit>(root, "Edit_komp_game_k");
    next = Find<QPushButton>(root, "Button_komp_nextshag");
    check = Find<QCheckBox>(root, "CheckBox_proverka");
    newgame = Find<QPushButton>(root, "Button_komp_newgame");
    style = Find<RadioGroup>(root, "RadioGroup_stil");
    exit = Find<QPushButton>(root, "Button_komp_exit");
    panel = Find<QGroupBox>(root, "komp_proverka");
    secret = Find<QLineEdit>(root, "Edit_komp_prov_chislo");
    compute = Find<QPushButton>(root, "Button_komp_prov_start");
    computedBulls = Find<QLineEdit>(root, "Edit_komp_prov_b");
    computedCows = Find<QLineEdit>(root, "Edit_komp_prov_k");
    enter = Find<QPushButton>(root, "Button_komp_prov_vvesti");
    log = Find<QPlainTextEdit>(root, "Memo_komp_hod");
    form.engine.Random.SetDrawSource([this](std::int32_t m) {
      drawBounds << m;
      if (draws.isEmpty()) {
        unexpectedDraw = true;
        return 0;
      }
      return draws.takeFirst();
    });
  }

  // Every control the tests drive was found under its name.
  bool Complete() const {
    return proposal && bulls && cows && next && check && newgame && style && exit && panel &&
           secret && compute && computedBulls && computedCows && enter && log;
  }

  // Replaces the field's text as a user does: select all, delete, type.
  static void Type(QLineEdit* edit, const QString& text) {
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Backspace);
    for (const QChar c : text) {
      if (c.unicode() < 0x80) {
        QTest::keyClick(edit, c.toLatin1());
      } else {
        // Letters beyond ASCII arrive as text on a key the keyboard map does not name.
        QTest::sendKeyEvent(QTest::Press, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
      }
    }
  }

  static void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

  // Check boxes and radio buttons react to a click on their indicator, at the left.
  static void ClickIndicator(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
  }

  void SelectStyle(int index) { ClickIndicator(style->Items().at(index)); }

  void Answer(const QString& b, const QString& k) {
    Type(bulls, b);
    Type(cows, k);
    Click(next);
  }

  QStringList Log() const { return uitest::LogLines(log); }

  TForm1 form;
  uitest::BoxCatcher boxes;
  // Draws handed out in turn; each draw's bound m is recorded.
  QList<std::int32_t> draws;
  QList<std::int32_t> drawBounds;
  bool unexpectedDraw = false;

  QLineEdit* proposal = nullptr;
  QLineEdit* bulls = nullptr;
  QLineEdit* cows = nullptr;
  QPushButton* next = nullptr;
  QCheckBox* check = nullptr;
  QPushButton* newgame = nullptr;
  RadioGroup* style = nullptr;
  QPushButton* exit = nullptr;
  QGroupBox* panel = nullptr;
  QLineEdit* secret = nullptr;
  QPushButton* compute = nullptr;
  QLineEdit* computedBulls = nullptr;
  QLineEdit* computedCows = nullptr;
  QPushButton* enter = nullptr;
  QPlainTextEdit* log = nullptr;
};

}  // namespace kompfixture
