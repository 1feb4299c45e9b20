// The windows as a user meets them: the controls of each part of a window found by their names
// (the one place a test names a control), and one fixture per game page: a fresh window, its
// page's controls, every modal box caught, and the draws of the generator given in advance where
// the page draws.
#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStringList>
#include <QTabWidget>
#include <QTimer>
#include <cstdint>

#include "engine/engine.h"
#include "support/uitest.h"
#include "ui/banner/banner.h"
#include "ui/unit1/Unit1.h"
#include "widgets/linklabel.h"
#include "widgets/radiogroup.h"

namespace uitest {

// The controls of one part of a window, found by their names as a user's tools find them (a
// screen reader, a test driving the window). Each is also the window's member of that name, the
// one its handlers use; one that is missing or another object than the member is noted.
class ControlSet {
 public:
  // Every control was found under its name and is the window's member of that name.
  bool Complete() const { return mismatched.isEmpty(); }
  // A control by the name of its member here ("giveUp"), for a table of cases; null if none.
  template <typename T = QWidget>
  T* Role(const QString& role) const {
    return qobject_cast<T*>(roles.value(role));
  }
  QStringList mismatched;

 protected:
  template <typename T>
  T* Check(T* member, QWidget* root, const char* name, const char* role) {
    T* found = Find<T>(root, name);
    if (found == nullptr || found != member) mismatched << QString::fromLatin1(name);
    roles.insert(QString::fromLatin1(role), found);
    return found;
  }

 private:
  QHash<QString, QObject*> roles;
};

// The game window's frame: the tab control, its pages, and the help and creators pages.
struct FrameControls : ControlSet {
  explicit FrameControls(TForm1& form);

  QTabWidget* tabs = nullptr;
  QWidget* kompTab = nullptr;
  QWidget* chelTab = nullptr;
  QWidget* benchTab = nullptr;
  QWidget* helpTab = nullptr;
  QWidget* creatorsTab = nullptr;
  QPlainTextEdit* help = nullptr;
  QPushButton* helpExit = nullptr;
  bulls::LinkLabel* link = nullptr;
  QPushButton* creatorsExit = nullptr;
};

// "Угадывает компьютер".
struct KompControls : ControlSet {
  explicit KompControls(TForm1& form);

  QGroupBox* game = nullptr;
  QLineEdit* proposal = nullptr;
  QLabel* answerLabel = nullptr;
  QLabel* bullsLabel = nullptr;
  QLineEdit* bulls = nullptr;
  QLabel* cowsLabel = nullptr;
  QLineEdit* cows = nullptr;
  QPushButton* next = nullptr;
  QCheckBox* check = nullptr;
  QPushButton* newgame = nullptr;
  bulls::RadioGroup* style = nullptr;
  QPushButton* exit = nullptr;
  QGroupBox* panel = nullptr;
  QLabel* secretLabel = nullptr;
  QLineEdit* secret = nullptr;
  QPushButton* compute = nullptr;
  QLabel* computedBullsLabel = nullptr;
  QLineEdit* computedBulls = nullptr;
  QLabel* computedCowsLabel = nullptr;
  QLineEdit* computedCows = nullptr;
  QPushButton* enter = nullptr;
  QGroupBox* logBox = nullptr;
  QPlainTextEdit* log = nullptr;
};

// "Угадывает человек".
struct ChelControls : ControlSet {
  explicit ChelControls(TForm1& form);

  QGroupBox* game = nullptr;
  QLabel* guessLabel = nullptr;
  QLineEdit* guess = nullptr;
  QPushButton* next = nullptr;
  QLabel* youHaveLabel = nullptr;
  QLabel* bullsLabel = nullptr;
  QLineEdit* bulls = nullptr;
  QLabel* cowsLabel = nullptr;
  QLineEdit* cows = nullptr;
  QPushButton* newgame = nullptr;
  QPushButton* exit = nullptr;
  QGroupBox* giveUpBox = nullptr;
  QLabel* revealedLabel = nullptr;
  QPushButton* giveUp = nullptr;
  QLineEdit* revealed = nullptr;
  QGroupBox* logBox = nullptr;
  QPlainTextEdit* log = nullptr;
};

// "тест".
struct TestBenchControls : ControlSet {
  explicit TestBenchControls(TForm1& form);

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

// The splash window: its pictures, the link, the progress bar, "далее" and the two timers.
struct SplashControls : ControlSet {
  explicit SplashControls(TForm2& form);

  QLabel* picture1 = nullptr;
  QLabel* picture2 = nullptr;
  QLabel* picture3 = nullptr;
  QLabel* banner = nullptr;
  QLabel* siteLabel = nullptr;
  bulls::LinkLabel* link = nullptr;
  QProgressBar* progress = nullptr;
  QPushButton* next = nullptr;
  QTimer* slideTimer = nullptr;
  QTimer* progressTimer = nullptr;
};

// The control at `path` ("chel.giveUp", "komp.style.0") among a game window's sets.
QObject* FindControl(const QString& path, const FrameControls& frame, const KompControls& komp,
                     const ChelControls& chel, const TestBenchControls& bench);

// Every part of a game window made elsewhere (the program's own Form1, a test's own window).
struct WindowControls {
  explicit WindowControls(TForm1& form) : frame(form), komp(form), chel(form), bench(form) {}

  bool Complete() const {
    return frame.Complete() && komp.Complete() && chel.Complete() && bench.Complete();
  }
  template <typename T = QWidget>
  T* Control(const QString& path) const {
    return qobject_cast<T*>(FindControl(path, frame, komp, chel, bench));
  }

  FrameControls frame;
  KompControls komp;
  ChelControls chel;
  TestBenchControls bench;
};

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
  void ChoosePage(QWidget* tab_page) { ChooseTab(frame.tabs, tab_page); }

  // The next fixed draw is the one a game from all 5040 numbers needs to pick `secret`.
  void DrawSecret(bulls::Number secret);

  TForm1 form;
  FrameControls frame{form};
  BoxCatcher boxes;
  QList<std::int32_t> draws;
  QList<std::int32_t> drawBounds;
  bool unexpectedDraw = false;

 protected:
  // The page the fixture is about; none for the window as a whole.
  QWidget* page = nullptr;
};

// The window as a whole, every page's controls at hand: for what crosses pages (the keyboard, a
// screen reader).
class WholeWindow : public GameWindow {
 public:
  using GameWindow::GameWindow;

  bool Complete() const {
    return frame.Complete() && komp.Complete() && chel.Complete() && bench.Complete();
  }

  // A control by its part and the name of its member there ("chel.giveUp"), an item of a style
  // group by its place ("komp.style.0"), for a table of cases; null if there is none.
  template <typename T = QWidget>
  T* Control(const QString& path) const {
    return qobject_cast<T*>(FindControl(path, frame, komp, chel, bench));
  }

  KompControls komp{form};
  ChelControls chel{form};
  TestBenchControls bench{form};
};

class KompPage : public GameWindow, public KompControls {
 public:
  KompPage();

  // Every control the tests drive was found under its name.
  bool Complete() const { return KompControls::Complete() && frame.Complete(); }
  void SelectStyle(int index) { ClickIndicator(style->Items().at(index)); }
  // The start every game here has: the window on screen, a style chosen, "Новая игра".
  bool StartGame(int style_index);
  // Both counts typed over, then "Далее".
  void Answer(const QString& b, const QString& k);
  QStringList Log() const { return LogLines(log); }
};

class ChelPage : public GameWindow, public ChelControls {
 public:
  ChelPage();

  bool Complete() const { return ChelControls::Complete() && frame.Complete(); }
  // The guess typed over in its field, which takes the focus, then "Далее".
  void Guess(const QString& text);
  QStringList Log() const { return LogLines(log); }
};

// The window's own generator unless a test fixes the draws.
class TestBenchPage : public GameWindow, public TestBenchControls {
 public:
  TestBenchPage();

  bool Complete() const { return TestBenchControls::Complete() && frame.Complete(); }
  // The style's item clicked, the slider moved by its keys to `repeats`, then "Тест".
  void Run(int style_index, int repeats);
  QStringList Log() const { return LogLines(log); }
};

}  // namespace uitest
