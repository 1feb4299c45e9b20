// The page "тест": the computer plays every secret in the chosen style and reports how many
// questions it needed.
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <array>

#include "access/announcer.h"
#include "text/texts.h"
#include "ui/unit1/Unit1.h"
#include "widgets/gamelog.h"
#include "widgets/radiogroup.h"

namespace {

constexpr int kLastPercent = 100;
constexpr int kSecretsPerPercent = 50;

QString GreetingLine() {
  return QStringLiteral("Тестирует \"отгадываемость\" различными стилями игры");
}

// The page's labels size themselves to their text, as auto-sized labels do. They only grow: a
// shorter text during a run would otherwise leave the old one's tail on screen until the run ends.
void GrowToText(QLabel* label) {
  const int width = label->sizeHint().width();
  if (width > label->width()) label->resize(width, label->height());
}

// A report line's text without its time stamp and the "- " after it.
QString Unstamped(const QString& line, double time_of_day) {
  return line.mid(bulls::TimeText(time_of_day).size() + 2);
}

void ShowProgress(QLabel* text, QProgressBar* bar, int percent) {
  text->setText(QStringLiteral("Тестирование: ") + bulls::CountText(percent) + u'%');
  GrowToText(text);
  bar->setValue(percent);
  // The run holds the GUI thread: repaint() paints at once without giving the window any input.
  text->repaint();
  bar->repaint();
}

}  // namespace

void TForm1::SetupTestbenchPage() {
  Ui::TestbenchPage::setupUi(TabSheet5);

  connect(Button_Test, &QPushButton::clicked, this, &TForm1::TestClick);
  connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
  connect(Button_test_exit, &QPushButton::clicked, this, &TForm1::Button_test_exitClick);
  connect(TrackBar_test, &QSlider::valueChanged, this, &TForm1::TrackBar_testChange);
}

void TForm1::TestClick() {
  bulls::GameLog log(Memo_Test);
  const double start = bulls::TimeOfDayNow();
  const int style_index = RadioGroup_Test->ItemIndex();
  const auto style = static_cast<bulls::Style>(style_index);
  const QStringList opening = bulls::ReportOpening(style, start);
  for (const QString& line : opening) log.Plain(line);
  // Said before the run holds the window; the screen reader reads it out when the run is over.
  bulls::Announce(this, {Unstamped(opening[1], start)});

  // thresholds[k] is the secret after which the display shows k percent.
  std::array<int, kLastPercent + 1> thresholds{};
  for (int k = 1; k <= kLastPercent; ++k) thresholds[k] = thresholds[k - 1] + kSecretsPerPercent;

  // The computer-guesses page plays in the style under test from now on; none of its
  // handlers runs.
  RadioGroup_stil->SetItemIndex(style_index);

  int next_percent = 1;
  const int repeats = TrackBar_test->value();
  bulls::StyleMeasurement measured;
  {
    const bulls::QuietUpdates quiet({StaticText1, ProgressBar_test});
    measured = engine.MeasureStyle(style, repeats, [&](int secret) {
      // The table ends at 100%: the last 40 secrets leave the display as it is.
      if (next_percent > kLastPercent || secret != thresholds[next_percent]) return;
      ShowProgress(StaticText1, ProgressBar_test, next_percent);
      ++next_percent;
    });
  }

  const double end = bulls::TimeOfDayNow();
  const double now = bulls::TimeOfDayNow();
  const QStringList closing = bulls::ReportClosing(measured, start, end, now);
  for (const QString& line : closing) log.Plain(line);
  // The end line and the average: the summary; the table stays in the log to be read by line.
  bulls::Announce(this, {Unstamped(closing[0], end), closing[1]});
}

void TForm1::TrackBar_testChange() {
  Label18->setText(bulls::CountText(TrackBar_test->value()));
  GrowToText(Label18);
}

void TForm1::Button1Click() {
  bulls::GameLog log(Memo_Test);
  log.Clear();
  log.Plain(GreetingLine());
}

void TForm1::Button_test_exitClick() {
  close();
}
