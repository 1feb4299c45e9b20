// The game window: five pages in one tab control. Each game page has a form and a source of its
// own (Unit1_komp.cpp, Unit1_chel.cpp, Unit1_testbench.cpp); the frame, help and creators pages are
// Unit1.cpp.
#pragma once

#include <QWidget>
#include <cstdint>

#include "engine/engine.h"
#include "ui_Unit1.h"
#include "ui_chel_page.h"
#include "ui_komp_page.h"
#include "ui_testbench_page.h"

// The controls are the forms' own members, each declared once, in its form: the frame's and then
// each game page's, reached by their names as the handlers always have. A page's form is set up
// on its tab page of the frame.
class TForm1 : public QWidget,
               public Ui::TForm1,
               public Ui::KompPage,
               public Ui::ChelPage,
               public Ui::TestbenchPage {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  // Handlers, in the order the game has always declared them.
  void Button_komp_exitClick();
  void Button_chel_exitClick();
  void Button_sozdexitClick();
  void Button_spravkaexitClick();
  void FormCreate();
  void Button_komp_nextshagClick();
  void Button_komp_newgameClick();
  void CheckBox_proverkaClick();
  void Button_komp_prov_startClick();
  void Button_komp_prov_vvestiClick();
  void Button_chel_newgameClick();
  void Button_slaboClick();
  void Button_chel_nextshagClick();
  void TestClick();
  void Button_test_exitClick();
  void TrackBar_testChange();
  void Button1Click();
  void FormClose();
  void Label14Click();
  void Label14MouseMove();
  void Label14MouseLeave();

  // The game state the computer-guesses page and the test bench share.
  bulls::Engine engine;

  // The human-guesses game.
  bulls::Number ChelSecret = 0;
  std::int32_t ChelMoves = 0;
  double ChelStartTime = 0.0;

 private:
  // Each builds its page from its form and connects its handlers.
  void SetupKompPage();
  void SetupChelPage();
  void SetupTestbenchPage();

  bool CheckKompAnswer();
  bulls::Style SelectedKompStyle() const;
};

// The one game window, set at start-up.
extern TForm1* Form1;
