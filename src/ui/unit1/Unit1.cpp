#include "ui/unit1/Unit1.h"

#include <QEvent>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include "access/accessibility.h"
#include "layout/centring.h"
#include "layout/fonts.h"
#include "layout/formstates.h"
#include "layout/labelsize.h"
#include "text/texts.h"
#include "ui/banner/banner.h"
#include "ui/program.h"
#include "widgets/keyboard.h"
#include "widgets/linklabel.h"

TForm1* Form1 = nullptr;

namespace {

// Every way of closing the window (its close box, the system menu, any "Выход") ends up here,
// without the window having to override its close event.
class FormCloseWatcher : public QObject {
 public:
  explicit FormCloseWatcher(TForm1* form) : QObject(form), form_(form) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == form_ && event->type() == QEvent::Close) form_->FormClose();
    return QObject::eventFilter(watched, event);
  }

 private:
  TForm1* form_;
};

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
  // As the start-up does, for a window made without it (the tests make theirs so).
  bulls::UseDesignFonts();
  bulls::InstallAccessibility();
  Ui::TForm1::setupUi(this);
  Label14->setText(bulls::MakerSiteText());

  // The outer size follows from the client size, the form's; pinning the client pins the window.
  bulls::KeepFormInEveryState(this, size());
  setBackgroundRole(QPalette::Button);
  setAutoFillBackground(true);
  setWindowIcon(bulls::ProgramIcon());

  connect(Button_spravkaexit, &QPushButton::clicked, this, &TForm1::Button_spravkaexitClick);
  connect(Button_sozdexit, &QPushButton::clicked, this, &TForm1::Button_sozdexitClick);
  connect(Label14, &bulls::LinkLabel::Clicked, this, &TForm1::Label14Click);
  connect(Label14, &bulls::LinkLabel::MouseMoved, this, &TForm1::Label14MouseMove);
  connect(Label14, &bulls::LinkLabel::MouseLeft, this, &TForm1::Label14MouseLeave);
  installEventFilter(new FormCloseWatcher(this));

  SetupKompPage();
  SetupChelPage();
  SetupTestbenchPage();
  bulls::NameTabScrollButtons(game, bulls::TabScrollLeftName(), bulls::TabScrollRightName());
  // The help text and the logs keep a caret, so that the arrow keys read them line by line; a
  // read-only box does not scroll after it by itself.
  for (QPlainTextEdit* memo : {Memo_spravka, Memo_komp_hod, Memo_chel_hod, Memo_Test}) {
    connect(memo, &QPlainTextEdit::cursorPositionChanged, memo,
            &QPlainTextEdit::ensureCursorVisible);
  }
  bulls::ButtonsTakeReturn(this);

  bulls::AutoSizeLabels(this);
  bulls::CentreOnScreen(this);
  FormCreate();
}

TForm1::~TForm1() = default;

// The generator was seeded from the clock when the engine was made, a moment ago.
void TForm1::FormCreate() {
  engine.BuildAllVariants();
}

// Closing the game window closes the splash window, and that ends the program.
void TForm1::FormClose() {
  if (Form2 != nullptr) Form2->close();
}

void TForm1::Button_sozdexitClick() {
  close();
}

void TForm1::Button_spravkaexitClick() {
  close();
}

void TForm1::Label14Click() {
  bulls::LinkLabel::Open(bulls::MakerSite());
}

void TForm1::Label14MouseMove() {
  Label14->SetUnderlined(false);
}

void TForm1::Label14MouseLeave() {
  Label14->SetUnderlined(true);
}
