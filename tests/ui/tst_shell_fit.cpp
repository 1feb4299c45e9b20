// No text at start is cut by its control, no check mark or radio circle by its control or a text
// by its group's frame, no control sticks out of its parent, and no two controls overlap, on
// every page of the game window and in the splash window, whatever the pages hold when the test
// runs; and every text reads, at 4.5:1 or more against what it is drawn on, measured on the drawn
// window, in light and dark colour schemes. The same check runs again under Qt's scaling at 1.5
// and 2.
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <memory>
#include <optional>

#include "layout/contrast.h"
#include "layout/fonts.h"
#include "layout/labelsize.h"
#include "support/pages.h"
#include "support/schemes.h"
#include "ui/banner/banner.h"
#include "ui/unit1/Unit1.h"

namespace {

constexpr char kScaledRun[] = "BULLS_FIT_SCALED_RUN";
// Set, the contrast of every text is printed, not only the ones that do not read.
constexpr char kContrastReport[] = "BULLS_CONTRAST_REPORT";

// How a text reads on the drawn window: the most common colour inside the text's rectangle is
// what it stands on, and the pixel that stands out most is its ink.
struct Reading {
  double ratio = 0;
  QColor ink;
  QColor ground;
};

std::optional<Reading> Measure(const QImage& image, const QRect& logical) {
  const qreal dpr = image.devicePixelRatio();
  const QRect r =
      QRectF(QPointF(logical.topLeft()) * dpr, QSizeF(logical.size()) * dpr).toAlignedRect() &
      image.rect();
  if (r.isEmpty()) return {};
  QHash<QRgb, int> counts;
  for (int y = r.top(); y <= r.bottom(); ++y) {
    for (int x = r.left(); x <= r.right(); ++x) ++counts[image.pixel(x, y) | 0xff000000u];
  }
  QRgb ground = 0;
  int most = 0;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
    // Ties (rows of a gradient) go to the lower value, so that each run picks the same.
    if (it.value() > most || (it.value() == most && it.key() < ground)) {
      most = it.value();
      ground = it.key();
    }
  }
  Reading reading{1.0, QColor(ground), QColor(ground)};
  for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
    const double ratio = bulls::ContrastRatio(QColor(it.key()), QColor(ground));
    if (ratio > reading.ratio) reading = Reading{ratio, QColor(it.key()), QColor(ground)};
  }
  return reading;
}

QString Name(const QWidget* w) {
  const QString name = w->objectName();
  return name.isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : name;
}

QString Visible(QString text) {
  return text.remove(QLatin1Char('&'));
}

bool Internal(const QWidget* w) {
  return w->objectName().startsWith(QLatin1String("qt_"));
}

// Controls whose insides are the toolkit's own.
bool Opaque(const QWidget* w) {
  return qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
         qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSlider*>(w) ||
         qobject_cast<const QProgressBar*>(w) || qobject_cast<const QTabBar*>(w) ||
         qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractButton*>(w);
}

bool IsPicture(const QWidget* w) {
  const auto* label = qobject_cast<const QLabel*>(w);
  return label != nullptr && !label->pixmap().isNull();
}

// The room a control leaves for its text, the text, and where in that room the text is drawn;
// nothing for controls without one.
struct TextRoom {
  QString text;
  QRect room;
  QRect drawn;
};

TextRoom Placed(const QWidget* w, const QString& text, const QRect& room, Qt::Alignment align) {
  const QFontMetrics fm = w->fontMetrics();
  const QSize size(fm.horizontalAdvance(text), fm.height());
  const QRect drawn = QStyle::alignedRect(
      w->layoutDirection(), QStyle::visualAlignment(w->layoutDirection(), align), size, room);
  return TextRoom{text, room, drawn & room};
}

std::optional<TextRoom> RoomFor(QWidget* w) {
  if (auto* label = qobject_cast<QLabel*>(w)) {
    if (!label->pixmap().isNull() || label->wordWrap() || label->text().isEmpty()) return {};
    const int margin = label->margin() + qMax(label->indent(), 0);
    return Placed(label, label->text(), label->contentsRect().adjusted(margin, 0, -margin, 0),
                  label->alignment());
  }
  if (auto* button = qobject_cast<QPushButton*>(w)) {
    QStyleOptionButton opt;
    opt.initFrom(button);
    opt.text = button->text();
    return Placed(button, Visible(button->text()),
                  button->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, button),
                  Qt::AlignCenter);
  }
  if (auto* check = qobject_cast<QCheckBox*>(w)) {
    QStyleOptionButton opt;
    opt.initFrom(check);
    opt.text = check->text();
    return Placed(check, Visible(check->text()),
                  check->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, check),
                  Qt::AlignLeft | Qt::AlignVCenter);
  }
  if (auto* radio = qobject_cast<QRadioButton*>(w)) {
    QStyleOptionButton opt;
    opt.initFrom(radio);
    opt.text = radio->text();
    return Placed(radio, Visible(radio->text()),
                  radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, radio),
                  Qt::AlignLeft | Qt::AlignVCenter);
  }
  if (auto* edit = qobject_cast<QLineEdit*>(w)) {
    if (edit->text().isEmpty()) return {};
    QStyleOptionFrame opt;
    opt.initFrom(edit);
    opt.lineWidth =
        edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, edit) : 0;
    QRect r = edit->style()->subElementRect(QStyle::SE_LineEditContents, &opt, edit);
    const QMargins m = edit->textMargins();
    r = r.adjusted(m.left() + 2, m.top(), -m.right() - 2, -m.bottom());  // the edit's own 2 px
    return Placed(edit, edit->text(), r, edit->alignment());
  }
  if (auto* box = qobject_cast<QGroupBox*>(w)) {
    if (box->title().isEmpty()) return {};
    QStyleOptionGroupBox opt;
    opt.initFrom(box);
    opt.text = box->title();
    opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    opt.lineWidth = 1;
    const QRect label =
        box->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, box);
    // The label's rectangle is made for the text; what counts is that it lies inside the box.
    const QRect inside = label.intersected(box->rect());
    return TextRoom{Visible(box->title()), inside, inside};
  }
  return {};
}

class FitChecker {
 public:
  QStringList problems;
  // Printed before each contrast figure in the report.
  QString scheme;

  void CheckWindow(QWidget* window) {
    window_ = window;
    Draw();
    CheckChildren(window, Name(window));
  }

 private:
  void Draw() { drawn_ = window_->grab().toImage(); }

  // Texts of hidden or disabled controls are not read; the tests show and enable what they
  // want read.
  void CheckContrast(QWidget* w, const QString& path, const QString& text, const QRect& drawn) {
    if (!w->isVisibleTo(window_) || !w->isEnabled()) return;
    const std::optional<Reading> reading =
        Measure(drawn_, QRect(w->mapTo(window_, drawn.topLeft()), drawn.size()));
    if (!reading) return;
    const QString line = QStringLiteral("%1: \"%2\" reads at %3:1, %4 on %5")
                             .arg(path, text)
                             .arg(reading->ratio, 0, 'f', 2)
                             .arg(reading->ink.name(), reading->ground.name());
    if (qEnvironmentVariableIsSet(kContrastReport))
      qInfo("%s | %s", qPrintable(scheme), qPrintable(line));
    if (reading->ratio < bulls::kReadableContrast) problems << line;
  }

  // Measures that differ from style to style: a check mark or radio circle taller than its
  // control is cut, and a text in a group box that reaches over the box's frame or title crosses
  // it.
  void CheckStyleMeasures(QWidget* w, const QString& path, const std::optional<TextRoom>& room) {
    QStyleOptionButton opt;
    opt.initFrom(w);
    int mark = 0;
    if (qobject_cast<QRadioButton*>(w)) {
      mark = w->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, &opt, w);
    } else if (qobject_cast<QCheckBox*>(w)) {
      mark = w->style()->pixelMetric(QStyle::PM_IndicatorHeight, &opt, w);
    }
    if (mark > w->height()) {
      problems << QStringLiteral("%1: its mark needs %2 px of height, has %3")
                      .arg(path)
                      .arg(mark)
                      .arg(w->height());
    }
    auto* box = qobject_cast<QGroupBox*>(w->parentWidget());
    if (box == nullptr || !room) return;
    QStyleOptionGroupBox box_opt;
    box_opt.initFrom(box);
    box_opt.text = box->title();
    box_opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    box_opt.lineWidth = 1;
    const QRect inside = box->style()->subControlRect(QStyle::CC_GroupBox, &box_opt,
                                                      QStyle::SC_GroupBoxContents, box);
    const QRect text(w->mapTo(box, room->drawn.topLeft()), room->drawn.size());
    if (!inside.contains(text)) {
      problems << QStringLiteral(
                      "%1: \"%2\" at (%3,%4 %5x%6) crosses its group's frame (%7,%8 %9x%10)")
                      .arg(path, room->text)
                      .arg(text.x())
                      .arg(text.y())
                      .arg(text.width())
                      .arg(text.height())
                      .arg(inside.x())
                      .arg(inside.y())
                      .arg(inside.width())
                      .arg(inside.height());
    }
  }

  void CheckText(QWidget* w, const QString& path) {
    const std::optional<TextRoom> room = RoomFor(w);
    CheckStyleMeasures(w, path, room);
    if (!room) return;
    CheckContrast(w, path, room->text, room->drawn);
    const QFontMetrics fm = w->fontMetrics();
    const int width = fm.horizontalAdvance(room->text);
    if (width > room->room.width() || fm.height() > room->room.height()) {
      problems << QStringLiteral("%1: \"%2\" needs %3x%4, has %5x%6")
                      .arg(path, room->text)
                      .arg(width)
                      .arg(fm.height())
                      .arg(room->room.width())
                      .arg(room->room.height());
    }
  }

  void CheckTabs(QTabWidget* tabs, const QString& path) {
    QTabBar* bar = tabs->tabBar();
    for (int i = 0; i < bar->count(); ++i) {
      const QRect r = bar->tabRect(i);
      const int needed = bar->fontMetrics().horizontalAdvance(Visible(bar->tabText(i)));
      if (!bar->rect().contains(r) || needed > r.width()) {
        problems << QStringLiteral("%1: tab \"%2\" does not fit").arg(path, bar->tabText(i));
      }
      const QSize size(needed, bar->fontMetrics().height());
      CheckContrast(bar, path + QStringLiteral("/tab"), Visible(bar->tabText(i)),
                    QStyle::alignedRect(bar->layoutDirection(), Qt::AlignCenter, size, r) & r);
    }
    const int current = tabs->currentIndex();
    for (int i = 0; i < tabs->count(); ++i) {
      tabs->setCurrentIndex(i);
      Draw();
      QWidget* page = tabs->widget(i);
      CheckChildren(page, path + QLatin1Char('/') + Name(page));
    }
    tabs->setCurrentIndex(current);
    Draw();
  }

  void CheckChildren(QWidget* parent, const QString& path) {
    QList<QWidget*> placed;
    for (QWidget* w : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (w->isWindow() || Internal(w)) continue;
      const QString here = path + QLatin1Char('/') + Name(w);
      CheckText(w, here);
      if (!parent->rect().contains(w->geometry())) {
        problems << QStringLiteral("%1: (%2,%3 %4x%5) sticks out of its parent (%6x%7)")
                        .arg(here)
                        .arg(w->x())
                        .arg(w->y())
                        .arg(w->width())
                        .arg(w->height())
                        .arg(parent->width())
                        .arg(parent->height());
      }
      // Pictures lie under the controls on purpose; everything else keeps to its own place.
      if (!IsPicture(w)) {
        for (QWidget* other : placed) {
          if (w->geometry().intersects(other->geometry())) {
            problems << QStringLiteral("%1 overlaps %2").arg(here, Name(other));
          }
        }
        placed << w;
      }
      if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
        CheckTabs(tabs, here);
      } else if (!Opaque(w)) {
        CheckChildren(w, here);
      }
    }
  }

  QWidget* window_ = nullptr;
  QImage drawn_;
};

QStringList ProblemsOf(QWidget* window, const QString& scheme = {}) {
  FitChecker checker;
  checker.scheme = scheme;
  checker.CheckWindow(window);
  return checker.problems;
}

}  // namespace

class TestShellFit : public QObject {
  Q_OBJECT

 private slots:
  void textsFitAndReadAtStart_data();
  void textsFitAndReadAtStart();
  void checkFindsCutAndOverlappingControls();
  void checkFindsTextsThatDoNotRead();
  void labelsFollowTheirText();
  void textsFitWhenScaled_data();
  void textsFitWhenScaled();
};

void TestShellFit::textsFitAndReadAtStart_data() {
  QTest::addColumn<bool>("splash");
  QTest::addColumn<QString>("scheme");
  QTest::addColumn<QPalette>("palette");
  for (const uitest::Scheme& scheme : uitest::kSchemes) {
    for (const bool splash : {false, true}) {
      const QByteArray row = QByteArray(splash ? "splash window, " : "game window, ") + scheme.name;
      QTest::newRow(row.constData())
          << splash << QString::fromLatin1(scheme.name) << uitest::PaletteOf(scheme);
    }
  }
}

// Every text is read as it shows when its control is enabled, "далее" as at the fifth second.
void TestShellFit::textsFitAndReadAtStart() {
  QFETCH(bool, splash);
  QFETCH(QString, scheme);
  QFETCH(QPalette, palette);
  const uitest::SchemeInForce colours(palette);
  std::unique_ptr<QWidget> window;
  if (splash) {
    auto form = std::make_unique<TForm2>();
    const uitest::SplashControls c(*form);
    QVERIFY(c.Complete());
    c.slideTimer->stop();
    c.next->show();
    window = std::move(form);
  } else {
    window = std::make_unique<TForm1>();
  }
  for (QWidget* w : window->findChildren<QWidget*>()) w->setEnabled(true);
  window->show();
  QVERIFY(QTest::qWaitForWindowExposed(window.get()));
  // In the scaled run, make sure the scaling really is in force.
  if (qEnvironmentVariableIsSet(kScaledRun)) {
    QCOMPARE(window->devicePixelRatioF(), qEnvironmentVariable(kScaledRun).toDouble());
  }
  const QStringList problems = ProblemsOf(window.get(), scheme);
  QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

// A window with the faults the check is there for: a label too narrow for its text (the one the
// wrong fallback font cut), a button caption that does not fit, a control reaching out of its
// group box, two controls on top of each other, and what another style's measures do to radio
// buttons laid out for Fusion's.
void TestShellFit::checkFindsCutAndOverlappingControls() {
  QWidget window;
  window.resize(300, 200);
  auto* label = new QLabel(QStringLiteral("введите количество быков, коров:"), &window);
  label->setObjectName(QStringLiteral("narrow"));
  label->setGeometry(10, 10, 150, 13);
  auto* button = new QPushButton(QStringLiteral("Рассчитать сколько быков и коров"), &window);
  button->setObjectName(QStringLiteral("short"));
  button->setGeometry(10, 40, 120, 25);
  auto* box = new QGroupBox(QStringLiteral("Игра"), &window);
  box->setObjectName(QStringLiteral("box"));
  box->setGeometry(10, 80, 100, 60);
  auto* inside = new QPushButton(QStringLiteral("Выход"), box);
  inside->setObjectName(QStringLiteral("outside"));
  inside->setGeometry(60, 20, 75, 25);
  auto* over = new QPushButton(QStringLiteral("Ввести"), &window);
  over->setObjectName(QStringLiteral("over"));
  over->setGeometry(140, 40, 75, 25);
  auto* under = new QPushButton(QStringLiteral("Далее"), &window);
  under->setObjectName(QStringLiteral("under"));
  under->setGeometry(200, 50, 75, 25);
  // A radio button lower than its circle, and one laid over its group's title.
  auto* group = new QGroupBox(QStringLiteral("стиль игры"), &window);
  group->setObjectName(QStringLiteral("group"));
  group->setGeometry(150, 90, 140, 100);
  auto* low = new QRadioButton(QStringLiteral("наугад"), group);
  low->setObjectName(QStringLiteral("low"));
  low->setGeometry(8, 40, 120, 8);
  auto* over_title = new QRadioButton(QStringLiteral("по порядку"), group);
  over_title->setObjectName(QStringLiteral("overTitle"));
  over_title->setGeometry(4, 0, 120, 17);
  auto* fine = new QRadioButton(QStringLiteral("интеллектуально"), group);
  fine->setObjectName(QStringLiteral("fine"));
  fine->setGeometry(8, 56, 120, 24);  // room for the marks of Fusion, Breeze and Adwaita
  window.setFont(bulls::DesignFont(8));
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));

  const QString found = ProblemsOf(&window).join(QLatin1Char('\n'));
  for (const char* fault : {"/narrow: ", "/short: ", "/box/outside: ", "/under overlaps over",
                            "/group/low: its mark", "/group/overTitle: \"по порядку\" at"}) {
    QVERIFY2(found.contains(QString::fromUtf8(fault)),
             qPrintable(QString::fromUtf8(fault) + found));
  }
  QVERIFY2(!found.contains(QLatin1String("/over:")), qPrintable(found));
  QVERIFY2(!found.contains(QLatin1String("/group/fine")), qPrintable(found));
}

// Light text on the white a label fixes for itself (as "Наш сайт:" was drawn on a dark
// scheme), navy on a dark ground and a caption in its button's own colour are found, each by
// name; dark text on white and light text on dark are not.
void TestShellFit::checkFindsTextsThatDoNotRead() {
  QWidget window;
  window.resize(300, 160);
  window.setFont(bulls::DesignFont(8));
  QPalette dark = window.palette();
  dark.setColor(QPalette::Window, QColor(0x32, 0x32, 0x32));
  dark.setColor(QPalette::WindowText, QColor(0xf0, 0xf0, 0xf0));
  window.setPalette(dark);
  window.setAutoFillBackground(true);
  auto label = [&window](const char* name, const QColor& ink, const QColor& ground, int y) {
    auto* l = new QLabel(QStringLiteral("Наш сайт:"), &window);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(10, y, 100, 13);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, ink);
    p.setColor(QPalette::Window, ground);
    l->setPalette(p);
    l->setAutoFillBackground(true);
  };
  label("lightOnWhite", QColor(0xf0, 0xf0, 0xf0), Qt::white, 10);
  label("navyOnDark", QColor(0, 0, 0x80), QColor(0x3e, 0x3e, 0x3e), 30);
  label("blackOnWhite", Qt::black, Qt::white, 50);
  label("lightOnDark", QColor(0xf0, 0xf0, 0xf0), QColor(0x32, 0x32, 0x32), 70);
  auto* button = new QPushButton(QStringLiteral("Выход"), &window);
  button->setObjectName(QStringLiteral("faint"));
  button->setGeometry(10, 100, 75, 25);
  QPalette faint = button->palette();
  faint.setColor(QPalette::ButtonText, faint.color(QPalette::Button).lighter(110));
  button->setPalette(faint);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));

  const QString found = ProblemsOf(&window).join(QLatin1Char('\n'));
  for (const char* fault : {"/lightOnWhite: ", "/navyOnDark: ", "/faint: "}) {
    QVERIFY2(found.contains(QLatin1String(fault)), qPrintable(QLatin1String(fault) + found));
  }
  for (const char* fine : {"/blackOnWhite", "/lightOnDark"}) {
    QVERIFY2(!found.contains(QLatin1String(fine)), qPrintable(QLatin1String(fine) + found));
  }
}

// A label keeps the size of its text when the text changes later, on a page on screen and on a
// page shown afterwards; its left and top edges stay; a label that opts out keeps its size.
void TestShellFit::labelsFollowTheirText() {
  QTabWidget tabs;
  tabs.setFont(bulls::DesignFont(8));
  auto* shown = new QWidget;
  auto* later = new QWidget;
  tabs.addTab(shown, QStringLiteral("1"));
  tabs.addTab(later, QStringLiteral("2"));
  auto* counter = new QLabel(QStringLiteral("1"), shown);
  counter->setGeometry(104, 33, 6, 13);
  auto* percent = new QLabel(QStringLiteral("Тестирование: 0%"), later);
  percent->setGeometry(208, 10, 96, 17);
  auto* fixed = new QLabel(QStringLiteral("1"), shown);
  fixed->setProperty("autoSize", false);
  fixed->setGeometry(10, 60, 6, 13);
  bulls::AutoSizeLabels(&tabs);
  tabs.resize(400, 200);
  tabs.show();
  QVERIFY(QTest::qWaitForWindowExposed(&tabs));

  auto fits = [](QLabel* label) {
    return label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width();
  };
  QVERIFY(fits(counter));
  counter->setText(QStringLiteral("10"));
  QTRY_VERIFY(fits(counter));
  QCOMPARE(counter->pos(), QPoint(104, 33));

  percent->setText(QStringLiteral("Тестирование: 100%"));
  tabs.setCurrentWidget(later);
  QTRY_VERIFY(fits(percent));
  QCOMPARE(percent->pos(), QPoint(208, 10));

  fixed->setText(QStringLiteral("10"));
  QApplication::processEvents();
  QCOMPARE(fixed->size(), QSize(6, 13));
}

// The check above, run again in a fresh process under Qt's scaling.
void TestShellFit::textsFitWhenScaled_data() {
  QTest::addColumn<QByteArray>("factor");
  QTest::newRow("1.5") << QByteArray("1.5");
  QTest::newRow("2") << QByteArray("2");
}

void TestShellFit::textsFitWhenScaled() {
  if (qEnvironmentVariableIsSet(kScaledRun)) QSKIP("already the scaled run");
  QFETCH(QByteArray, factor);
  QProcess run;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(factor));
  env.insert(QString::fromLatin1(kScaledRun), QString::fromLatin1(factor));
  run.setProcessEnvironment(env);
  run.setProcessChannelMode(QProcess::MergedChannels);
  run.start(QCoreApplication::applicationFilePath(), {QStringLiteral("textsFitAndReadAtStart")});
  QVERIFY(run.waitForFinished(120000));
  const QByteArray output = run.readAll();
  QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0, output.constData());
}

QTEST_MAIN(TestShellFit)
#include "tst_shell_fit.moc"
