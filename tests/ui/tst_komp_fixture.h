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
    style = Find<bulls::RadioGroup>(root, "RadioGroup_stil");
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

  static void Type(QLineEdit* edit, const QString& text) { uitest::ReplaceText(edit, text); }

  static void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

  // Check boxes and radio buttons react to a click on their indicator, at the left.
  static void ClickIndicator(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
  }

  void SelectStyle(int index) { ClickIndicator(style->Items().at(index)); }

  bool Show() {
    form.show();
    return QTest::qWaitForWindowExposed(&form);
  }

  // The start every game here has: the window on screen, a style chosen, "Новая игра".
  bool StartGame(int style_index) {
    if (!form.isVisible() && !Show()) return false;
    SelectStyle(style_index);
    Click(newgame);
    return true;
  }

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
  bulls::RadioGroup* style = nullptr;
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
