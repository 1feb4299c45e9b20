// The game window as a user meets it, one fixture per game page: a fresh window, the page's
// controls found by their names, every modal box caught, and the draws of the generator given
// in advance where the page draws.
#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStringList>
#include <cstdint>

#include "engine/engine.h"
#include "support/uitest.h"
#include "ui/unit1/Unit1.h"
#include "widgets/radiogroup.h"

namespace uitest {

class GameWindow {
 public:
  // Fixed draws: each draw takes the next of `draws` (0 once they are used up, which is noted)
  // and records its bound. Real draws: the window's own generator, seeded from the clock.
  enum class Draws { kFixed, kReal };
  explicit GameWindow(Draws draws = Draws::kFixed);
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  // On screen and exposed; the page of the fixture, if it has one, chosen by its tab.
  bool Show();
  // The same and active, as keys go to the active window only.
  bool ShowActive();
  // A page chosen by a click on its tab.
  void ChoosePage(QWidget* tab_page) { ChooseTab(form.game, tab_page); }

  // The next fixed draw is the one a game from all 5040 numbers needs to pick `secret`.
  void DrawSecret(bulls::Number secret);

  TForm1 form;
  BoxCatcher boxes;
  QList<std::int32_t> draws;
  QList<std::int32_t> drawBounds;
  bool unexpectedDraw = false;

 protected:
  // The page the fixture is about, found by its name; none for the window as a whole.
  QWidget* page = nullptr;
};

// "Угадывает компьютер".
class KompPage : public GameWindow {
 public:
  KompPage();

  // Every control the tests drive was found under its name.
  bool Complete() const;
  void SelectStyle(int index) { ClickIndicator(style->Items().at(index)); }
  // The start every game here has: the window on screen, a style chosen, "Новая игра".
  bool StartGame(int style_index);
  // Both counts typed over, then "Далее".
  void Answer(const QString& b, const QString& k);
  QStringList Log() const { return LogLines(log); }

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

// "Угадывает человек".
class ChelPage : public GameWindow {
 public:
  ChelPage();

  bool Complete() const;
  // The guess typed over in its field, which takes the focus, then "Далее".
  void Guess(const QString& text);
  QStringList Log() const { return LogLines(log); }

  QLineEdit* guess = nullptr;
  QPushButton* next = nullptr;
  QLineEdit* bulls = nullptr;
  QLineEdit* cows = nullptr;
  QPushButton* newgame = nullptr;
  QPushButton* exit = nullptr;
  QPushButton* giveUp = nullptr;
  QLineEdit* revealed = nullptr;
  QPlainTextEdit* log = nullptr;
};

// "тест": the window's own generator unless a test fixes the draws.
class TestBenchPage : public GameWindow {
 public:
  TestBenchPage();

  bool Complete() const;
  // The style's item clicked, the slider moved by its keys to `repeats`, then "Тест".
  void Run(int style_index, int repeats);
  QStringList Log() const { return LogLines(log); }

  QLabel* note = nullptr;
  QPlainTextEdit* log = nullptr;
  bulls::RadioGroup* style = nullptr;
  QPushButton* run = nullptr;
  QPushButton* clear = nullptr;
  QPushButton* exit = nullptr;
  QGroupBox* repeatsBox = nullptr;
  QSlider* repeats = nullptr;
  QLabel* repeatsShown = nullptr;
  QProgressBar* progress = nullptr;
  QLabel* progressText = nullptr;
};

}  // namespace uitest
