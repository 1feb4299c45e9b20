#include "ui/banner/banner.h"

#include <QLabel>
#include <QPalette>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include "access/accessibility.h"
#include "layout/centring.h"
#include "layout/fonts.h"
#include "layout/formstates.h"
#include "layout/labelsize.h"
#include "text/texts.h"
#include "ui/program.h"
#include "ui/unit1/Unit1.h"
#include "widgets/keyboard.h"
#include "widgets/linklabel.h"
#include "widgets/titlestrip.h"

std::int32_t SplashState = 0;
TForm2* Form2 = nullptr;

namespace {

constexpr int kFirstStepMs = 1000;
constexpr int kLaterStepMs = 2000;
constexpr int kProgressStepMs = 46;

// Both labels on the banner stand on white, whatever the desktop's colours, and so are drawn in
// the black that white was chosen for: a dark scheme's light text would vanish on it. The link
// then takes its own navy.
void OnWhite(QLabel* label) {
  QPalette p = label->palette();
  p.setColor(QPalette::Window, Qt::white);
  p.setColor(QPalette::WindowText, Qt::black);
  label->setPalette(p);
  // Without its own role a child paints with the window's button-face role.
  label->setBackgroundRole(QPalette::Window);
  label->setAutoFillBackground(true);
}

}  // namespace

TForm2::TForm2(QWidget* parent) : QWidget(parent) {
  // As the start-up does, for a window made without it (the tests make theirs so).
  bulls::UseDesignFonts();
  bulls::InstallAccessibility();
  // The timers count from the window's creation, not from its first showing.
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  // Ticks never arrive early, so "далее" never shows before the fifth second.
  Timer1->setTimerType(Qt::PreciseTimer);
  Timer1->setInterval(kFirstStepMs);
  connect(Timer1, &QTimer::timeout, this, &TForm2::Timer1Timer);
  Timer1->start();

  Ui::TForm2::setupUi(this);
  // The form gives the window its size; a title strip of the window's own comes on top of it.
  const QSize form_size = size();
  Label2->setText(bulls::MakerSiteText());

  Timer2 = new QTimer(this);
  Timer2->setObjectName(QStringLiteral("Timer2"));
  Timer2->setTimerType(Qt::PreciseTimer);
  Timer2->setInterval(kProgressStepMs);
  connect(Timer2, &QTimer::timeout, this, &TForm2::Timer2Timer);
  Timer2->start();

  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint;
  // No maximize: the window manager reads that from the flags on X11, and KWin and sway draw a
  // Wayland window's bar by its fixed size; where a Wayland compositor leaves the bar to the
  // program, Qt's own has a maximize button whatever the flags say, so there the window draws
  // its own bar.
  bulls::TitleStrip* strip = nullptr;
  if (bulls::DrawOwnTitleBars()) {
    // Qt keeps a frameless window's title bar when the flags name any of its buttons.
    flags = Qt::Window | Qt::FramelessWindowHint;
    strip = new bulls::TitleStrip(this, bulls::MinimizeButtonName(), bulls::CloseButtonName());
  }
  setWindowFlags(flags);
  bulls::KeepFormInEveryState(this, form_size, strip);
  setBackgroundRole(QPalette::Button);
  setAutoFillBackground(true);
  setWindowIcon(bulls::ProgramIcon());
  OnWhite(Label1);
  OnWhite(Label2);
  bulls::AutoSizeLabels(this);
  bulls::CentreOnScreen(this);

  connect(Label2, &bulls::LinkLabel::Clicked, this, &TForm2::Label2Click);
  connect(Label2, &bulls::LinkLabel::MouseMoved, this, &TForm2::Label2MouseMove);
  connect(Label2, &bulls::LinkLabel::MouseLeft, this, &TForm2::Label2MouseLeave);
  connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
  bulls::ButtonsTakeReturn(this);

  FormCreate();
}

TForm2::~TForm2() = default;

void TForm2::FormCreate() {
  SplashState = 1;
}

// Pictures 2 and 3 are laid over picture 1, which is never hidden; hiding both shows it again.
void TForm2::Timer1Timer() {
  switch (SplashState) {
    case 1:
      Image2->setVisible(true);
      Timer1->stop();
      Timer1->setInterval(kLaterStepMs);
      Timer1->start();
      SplashState = 2;
      break;
    case 2:
      Image3->setVisible(true);
      SplashState = 3;
      break;
    case 3:
      Image1->setVisible(true);
      Image2->setVisible(false);
      Image3->setVisible(false);
      // "далее" takes the focus once, as it first appears; at later returns the focus stays
      // where the player moved it (the link, for a keyboard or screen reader player).
      if (Button1->isHidden()) {
        Button1->setVisible(true);
        Button1->setFocus();
      }
      SplashState = 1;
      break;
    default:
      break;
  }
}

void TForm2::Timer2Timer() {
  ProgressBar1->setValue(ProgressBar1->value() + 1);
  if (ProgressBar1->value() == 100) Timer2->stop();
}

void TForm2::Label2Click() {
  bulls::LinkLabel::Open(bulls::MakerSite());
}

void TForm2::Label2MouseLeave() {
  Label2->SetUnderlined(true);
}

void TForm2::Label2MouseMove() {
  Label2->SetUnderlined(false);
}

// The progress timer is left alone: it runs on, on the hidden window, until the bar is full.
void TForm2::Button1Click() {
  Timer1->stop();
  if (Form2 != nullptr) Form2->hide();
  if (Form1 != nullptr) {
    Form1->show();
    Form1->raise();
    Form1->activateWindow();
  }
}
