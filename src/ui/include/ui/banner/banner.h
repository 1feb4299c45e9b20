// The splash window: a banner with the link to the maker's site, a slideshow of three pictures,
// a progress bar, and "далее", which hands over to the game window.
#pragma once

#include <QWidget>
#include <cstdint>

#include "ui_banner.h"

class QTimer;

// The controls are the form's own members; the two timers, which a form cannot hold, are made
// in code.
class TForm2 : public QWidget, public Ui::TForm2 {
  Q_OBJECT

 public:
  explicit TForm2(QWidget* parent = nullptr);
  ~TForm2() override;

  QTimer* Timer1 = nullptr;
  QTimer* Timer2 = nullptr;

  // Handlers, in the order the game has always declared them; the timers' handlers are also what a
  // test calls to step the slideshow without waiting for it.
  void FormCreate();
  void Timer1Timer();
  void Timer2Timer();
  void Label2Click();
  void Label2MouseLeave();
  void Label2MouseMove();
  void Button1Click();
};

// The step of the slideshow: 1, 2 or 3 once the splash window exists, 0 before.
extern std::int32_t SplashState;

// The one splash window, set at start-up.
extern TForm2* Form2;
