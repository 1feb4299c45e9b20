// The game window: five pages in one tab control. Each game page has a form and a source of its
// own (Unit1_komp.cpp, Unit1_chel.cpp, Unit1_testbench.cpp); the frame, help and creators pages are
// Unit1.cpp.
#pragma once

#include <QWidget>
#include <cstdint>

#include "engine/engine.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSlider;
class QTabWidget;

namespace bulls {
class LinkLabel;
class RadioGroup;
}  // namespace bulls

class TForm1 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  // Controls, in the order the game has always declared them.
  QTabWidget* game = nullptr;
  QWidget* TabSheet1 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QPlainTextEdit* Memo_komp_hod = nullptr;
  QLineEdit* Edit_komp_game_k = nullptr;
  QLineEdit* Edit_komp_game_b = nullptr;
  QPushButton* Button_komp_nextshag = nullptr;
  QGroupBox* komp_proverka = nullptr;
  QLabel* Label4 = nullptr;
  QCheckBox* CheckBox_proverka = nullptr;
  QLineEdit* Edit_komp_prov_chislo = nullptr;
  QPushButton* Button_komp_prov_start = nullptr;
  QWidget* TabSheet2 = nullptr;
  QLabel* Label5 = nullptr;
  QLineEdit* Edit_komp_prov_b = nullptr;
  QLabel* Label6 = nullptr;
  QLineEdit* Edit_komp_prov_k = nullptr;
  QPushButton* Button_komp_prov_vvesti = nullptr;
  QGroupBox* komp_game = nullptr;
  QLineEdit* Edit_komp_variant = nullptr;
  QPushButton* Button_komp_newgame = nullptr;
  bulls::RadioGroup* RadioGroup_stil = nullptr;
  QPushButton* Button_komp_exit = nullptr;
  QPlainTextEdit* Memo_chel_hod = nullptr;
  QLabel* Label9 = nullptr;
  QLineEdit* Edit_chel_variant = nullptr;
  QPushButton* Button_chel_nextshag = nullptr;
  QLabel* Label10 = nullptr;
  QLabel* Label11 = nullptr;
  QLabel* Label12 = nullptr;
  QLineEdit* Edit_chel_b = nullptr;
  QLineEdit* Edit_chel_k = nullptr;
  QPushButton* Button_chel_newgame = nullptr;
  QPushButton* Button_chel_exit = nullptr;
  QGroupBox* chel_game = nullptr;
  QGroupBox* chel_slabo = nullptr;
  QPushButton* Button_slabo = nullptr;
  QLabel* Label13 = nullptr;
  QLineEdit* Edit_chel_slabo = nullptr;
  QGroupBox* komp_hod = nullptr;
  QGroupBox* chel_hod = nullptr;
  QWidget* TabSheet3 = nullptr;
  QWidget* TabSheet4 = nullptr;
  bulls::LinkLabel* Label14 = nullptr;
  QPlainTextEdit* Memo_spravka = nullptr;
  QPushButton* Button_spravkaexit = nullptr;
  QPushButton* Button_sozdexit = nullptr;
  QWidget* TabSheet5 = nullptr;
  QLabel* Label16 = nullptr;
  QPlainTextEdit* Memo_Test = nullptr;
  bulls::RadioGroup* RadioGroup_Test = nullptr;
  QPushButton* Button_Test = nullptr;
  QPushButton* Button_test_exit = nullptr;
  QProgressBar* ProgressBar_test = nullptr;
  QSlider* TrackBar_test = nullptr;
  QLabel* Label18 = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  QLabel* StaticText1 = nullptr;
  QPushButton* Button1 = nullptr;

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
