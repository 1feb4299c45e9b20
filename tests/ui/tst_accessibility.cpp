// What a screen reader learns from the game window, read through Qt's own accessibility
// interfaces without a bus: every result is announced once, after the last focus change, and the
// focus stays where the player types next; a test run sends its display once, at its end; the
// controls carry names that say what they are; the logs take a caret; the style group is one tab
// stop; the tabs say which is shown; the links answer the keyboard. The accessibility is switched
// on as a screen reader would switch it on, and the updates Qt would send it are recorded; the
// announcements are read from the notices they leave in the window's accessible tree as well.
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QUrl>
#include <memory>

#include "access/announcer.h"
#include "support/accessibleevents.h"
#include "support/designtexts.h"
#include "support/pages.h"
#include "support/taborders.h"
#include "text/texts.h"
#include "widgets/gamelog.h"
#include "widgets/linklabel.h"

using uitest::ClickEnabled;
using uitest::Find;
using uitest::ReplaceText;

namespace {

using namespace testsupport;

// What the screen reader is told of some lines: one after another, each closed by a full stop
// unless it ends in a mark of its own.
QString Said(const QStringList& lines) {
  QString said;
  for (const QString& line : lines) {
    if (!said.isEmpty()) said += u' ';
    said += line;
    if (!QStringLiteral(".!?:").contains(line.back())) said += u'.';
  }
  return said;
}

// A log text that follows a stamp, without the "- " it begins with.
QString AfterStamp(const QString& text) {
  return text.startsWith(QStringLiteral("- ")) ? text.mid(2) : QStringLiteral("(no dash) ") + text;
}

// A line of the log without its time stamp and the "- " after it.
QString Unstamped(const QString& line, double time_of_day) {
  const QString stamp = bulls::TimeText(time_of_day) + QStringLiteral("- ");
  return line.startsWith(stamp) ? line.mid(stamp.size()) : QStringLiteral("(no stamp) ") + line;
}

// The window's notices as a screen reader finds them, the most recent last, with their texts.
QList<QPair<QObject*, QString>> Notices(QWidget* window) {
  QList<QPair<QObject*, QString>> notices;
  QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window);
  for (int i = 0; i < root->childCount(); ++i) {
    QAccessibleInterface* child = root->child(i);
    if (child != nullptr && child->role() == QAccessible::Notification) {
      notices << qMakePair(child->object(), child->text(QAccessible::Name));
    }
  }
  return notices;
}

bool IsNotice(const uitest::SeenEvent& event) {
  return event.objectName == QLatin1String("bulls_announcement");
}

QStringList Described(const QList<uitest::SeenEvent>& events) {
  QStringList described;
  for (const uitest::SeenEvent& e : events) described << uitest::Describe(e);
  return described;
}

// The games the announcement rows play; each ends with the action whose announcements count.
enum Play {
  kKompNewGame,
  kKompAnswer,
  kKompWin,
  kKompNoCandidateLeft,
  kKompCountsRefused,
  kChelNewGame,
  kChelGuess,
  kChelWin,
  kChelRefused,
  kChelGiveUp,
  kTestRun,
};

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanupTestCase();
  void init();
  void cleanup();

  void eachResultIsAnnouncedOnceAfterTheFocusSettles_data();
  void eachResultIsAnnouncedOnceAfterTheFocusSettles();
  void announcementsTakeTurnsSoThatEarlierTextsStay();
  void testRunSendsItsDisplayOnceWhenItIsOver();
  void controlsAreNamedForWhatTheyAre_data();
  void controlsAreNamedForWhatTheyAre();
  void labelsAreTiedToWhatTheyName_data();
  void labelsAreTiedToWhatTheyName();
  void sliderValueLabelIsControlledByTheSlider();
  void progressBarIsNamedByItsPercentText();
  void logsTakeTheCaretAndStayReadOnly_data();
  void logsTakeTheCaretAndStayReadOnly();
  void tabIntoTheStyleGroupReachesOnlyTheChosenItem_data();
  void tabIntoTheStyleGroupReachesOnlyTheChosenItem();
  void currentTabIsTheSelectedOne_data();
  void currentTabIsTheSelectedOne();
  void tabScrollButtonsAreTheTabBarsLastChildren();
  void linkOpensFromTheKeyboardAndByItsAction_data();
  void linkOpensFromTheKeyboardAndByItsAction();

 private:
  // Plays `play` up to its last action, clearing what was seen before that action.
  void PlayUpToTheLast(Play play);
  // What was announced since the last call of Mark().
  QStringList Announcements() const;
  void Mark() {
    before = Notices(form);
    events->Clear();
  }
  QString FocusName() const;

  std::unique_ptr<uitest::FixedClock> clock;
  std::unique_ptr<uitest::WholeWindow> window;
  TForm1* form = nullptr;
  QList<QPair<QObject*, QString>> before;
  std::unique_ptr<uitest::UrlCatcher> urls;
  std::unique_ptr<uitest::AccessibleEvents> events;
};

void AccessibilityTest::initTestCase() {
  urls = std::make_unique<uitest::UrlCatcher>();
  // Before any window, as a screen reader that runs before the game starts.
  events = std::make_unique<uitest::AccessibleEvents>();
}

void AccessibilityTest::cleanupTestCase() {
  events.reset();
  urls.reset();
}

void AccessibilityTest::init() {
  clock = std::make_unique<uitest::FixedClock>(14, 5, 9);
  window = std::make_unique<uitest::WholeWindow>(uitest::GameWindow::Draws::kReal);
  form = &window->form;
  QVERIFY(window->Complete());
  QVERIFY(window->ShowActive());
  before.clear();
  urls->opened.clear();
}

void AccessibilityTest::cleanup() {
  form = nullptr;
  window.reset();
  clock.reset();
}

QStringList AccessibilityTest::Announcements() const {
  const QList<QPair<QObject*, QString>> now = Notices(form);
  // A notice used again moves to the end; the ones that stayed put are the older ones.
  qsizetype kept = 0;
  while (kept < now.size() && kept < before.size()) {
    const qsizetype at = before.indexOf(now[kept]);
    if (at < 0) break;
    ++kept;
  }
  QStringList said;
  for (qsizetype i = kept; i < now.size(); ++i) said << now[i].second;
  return said;
}

QString AccessibilityTest::FocusName() const {
  QWidget* focus = QApplication::focusWidget();
  return focus != nullptr ? focus->objectName() : QStringLiteral("(nothing)");
}

void AccessibilityTest::PlayUpToTheLast(Play play) {
  TForm1& f = *form;
  const bool komp = play <= kKompCountsRefused;
  const bool chel = play >= kChelNewGame && play <= kChelGiveUp;
  window->ChoosePage(komp   ? window->frame.kompTab
                     : chel ? window->frame.chelTab
                            : window->frame.benchTab);
  if (komp) {
    // "по порядку" asks the secret 5784 0123, 4567, 5478 and 5784.
    window->komp.style->SetItemIndex(0);
    if (play != kKompNewGame) ClickEnabled(window->komp.newgame);
    if (play == kKompNoCandidateLeft) {
      uitest::ClickIndicator(window->komp.check);
      QVERIFY(!window->komp.check->isChecked());
    } else if (play != kKompNewGame) {
      ReplaceText(window->komp.secret, "5784");
    }
  }
  if (chel && play != kChelNewGame) {
    ClickEnabled(window->chel.newgame);
    f.ChelSecret = 8301;
  }
  auto answer = [&](const char* bulls, const char* cows) {
    ReplaceText(window->komp.bulls, QString::fromLatin1(bulls));
    ReplaceText(window->komp.cows, QString::fromLatin1(cows));
    ClickEnabled(window->komp.next);
  };
  auto guess = [&](const char* number) {
    ReplaceText(window->chel.guess, QString::fromLatin1(number));
    ClickEnabled(window->chel.next);
  };
  if (play == kKompWin) {
    answer("0", "0");
    answer("0", "3");
    answer("1", "3");
  }
  if (play == kChelWin) guess("1208");
  clock->Set(14, 5, 31);
  Mark();
  switch (play) {
    case kKompNewGame:
      ClickEnabled(window->komp.newgame);
      break;
    case kKompAnswer:
      answer("0", "0");
      break;
    case kKompWin:
      answer("4", "0");
      break;
    case kKompNoCandidateLeft:
      answer("3", "1");
      break;
    case kKompCountsRefused:
      answer("5", "0");
      break;
    case kChelNewGame:
      ClickEnabled(window->chel.newgame);
      break;
    case kChelGuess:
      guess("1208");
      break;
    case kChelWin:
      guess("8301");
      break;
    case kChelRefused:
      guess("1123");
      break;
    case kChelGiveUp:
      ClickEnabled(window->chel.giveUp);
      break;
    case kTestRun:
      window->bench.style->SetItemIndex(0);
      ClickEnabled(window->bench.run);
      break;
  }
}

void AccessibilityTest::eachResultIsAnnouncedOnceAfterTheFocusSettles_data() {
  QTest::addColumn<int>("play");
  QTest::addColumn<QStringList>("said");
  QTest::addColumn<QString>("focus");  // the fixture's part and name for the control

  const double started = bulls::TimeOfDay(14, 5, 9);
  const double last = bulls::TimeOfDay(14, 5, 31);
  const QString spent = bulls::ElapsedText(started, last);
  QTest::newRow("computer, new game: the count and the first proposal")
      << int(kKompNewGame) << QStringList{Said({KompCandidates(5040), Proposal("0123")})}
      << "komp.bulls";
  QTest::newRow("computer, an answer: what is left and the next proposal")
      << int(kKompAnswer) << QStringList{Said({KompLeft(360), Proposal("4567")})} << "komp.bulls";
  QTest::newRow("computer, the number found")
      << int(kKompWin) << QStringList{Said({KompFound("5784"), KompMoves(4), KompSpent(spent)})}
      << "komp.newgame";
  QTest::newRow("computer, no candidate left")
      << int(kKompNoCandidateLeft) << QStringList{Said({kKompNoneLeftLine})} << "komp.newgame";
  // The error box is an alert of its own; nothing more is said.
  QTest::newRow("computer, refused counts")
      << int(kKompCountsRefused) << QStringList{} << "komp.next";
  QTest::newRow("human, new game")
      << int(kChelNewGame) << QStringList{Said({AfterStamp(kChelStarted)})} << "chel.guess";
  QTest::newRow("human, a guess: its bulls and cows")
      << int(kChelGuess) << QStringList{Said({ChelCounts("1", "2")})} << "chel.guess";
  QTest::newRow("human, the number guessed")
      << int(kChelWin)
      << QStringList{Said({ChelCounts("4", "0"), ChelWon("8301"), ChelWonIn(2, spent)})}
      << "chel.newgame";
  QTest::newRow("human, refused guess") << int(kChelRefused) << QStringList{} << "chel.next";
  QTest::newRow("human, given up: the secret first")
      << int(kChelGiveUp)
      << QStringList{Said(
             {kRevealedLabel + QStringLiteral(" 8301"), AfterStamp(ChelGaveUp(spent))})}
      << "chel.newgame";
  // The run's start, then its end and the average: the lines the text library makes for what
  // the engine measures, without their stamps.
  bulls::Engine engine;
  engine.BuildAllVariants();
  const bulls::StyleMeasurement measured = engine.MeasureStyle(bulls::Style::InOrder, 1);
  const QStringList opening = bulls::ReportOpening(bulls::Style::InOrder, last);
  const QStringList closing = bulls::ReportClosing(measured, last, last, last);
  QTest::newRow("test bench: its start, then the time and the average")
      << int(kTestRun)
      << QStringList{Said({Unstamped(opening.at(1), last)}),
                     Said({Unstamped(closing.at(0), last), closing.at(1)})}
      << "bench.run";
}

void AccessibilityTest::eachResultIsAnnouncedOnceAfterTheFocusSettles() {
  QFETCH(int, play);
  QFETCH(QStringList, said);
  QFETCH(QString, focus);

  QWidget* const focused = window->Control(focus);
  QVERIFY(focused != nullptr);
  PlayUpToTheLast(static_cast<Play>(play));
  QCOMPARE(Announcements(), said);
  // What the screen reader is sent: each notice's name, then the notice shown with that name, so
  // that a reader that keeps names reads the new text; and all of it after the last move of the
  // focus, since Orca cuts short what it is saying when the focus moves.
  const QList<uitest::SeenEvent>& seen = events->seen;
  QStringList shown;
  qsizetype first_notice = -1;
  for (qsizetype i = 0; i < seen.size(); ++i) {
    // A notice made for its first use shows before it has a text, and says nothing then.
    if (!IsNotice(seen[i]) || seen[i].name.isEmpty()) continue;
    if (first_notice < 0) first_notice = i;
    if (seen[i].type != QAccessible::ObjectShow) continue;
    shown << seen[i].name;
    QVERIFY2(i > 0 && seen[i - 1].type == QAccessible::NameChanged &&
                 seen[i - 1].object == seen[i].object && seen[i - 1].name == seen[i].name,
             qPrintable(Described(seen.mid(0, i + 1)).join(u'\n')));
  }
  QCOMPARE(shown, said);
  qsizetype last_focus = -1;
  for (qsizetype i = 0; i < seen.size(); ++i) {
    if (seen[i].type == QAccessible::Focus) last_focus = i;
  }
  if (first_notice >= 0) {
    QVERIFY2(last_focus < first_notice, qPrintable(Described(seen).join(u'\n')));
    // The focus was sent to where it is now.
    QVERIFY(last_focus >= 0);
    QCOMPARE(seen[last_focus].objectName, focused->objectName());
  }
  // The notices show nothing and take no focus: it stays where the next key is wanted (after an
  // error box, back on the button that was clicked, once the window is active again).
  QTRY_COMPARE(FocusName(), focused->objectName());
  for (const auto& notice : Notices(form)) {
    auto* widget = static_cast<QWidget*>(notice.first);
    QVERIFY(widget->isVisible());
    QCOMPARE(widget->size(), QSize(0, 0));
    QCOMPARE(widget->focusPolicy(), Qt::NoFocus);
  }
}

// A screen reader asks for a notice's text some time after it showed: a later announcement must
// not overwrite it.
void AccessibilityTest::announcementsTakeTurnsSoThatEarlierTextsStay() {
  QStringList sent;
  for (int i = 0; i < 6; ++i) {
    Mark();
    const QString text = QStringLiteral("раз %1").arg(i);
    bulls::Announce(window->bench.run, {text});
    sent << text + u'.';
    QCOMPARE(Announcements(), QStringList{sent.last()});
  }
  // Four notices take turns; the last four texts are all still there to be read.
  QStringList kept;
  for (const auto& notice : Notices(form)) kept << notice.second;
  QCOMPARE(kept, sent.mid(2));
}

// A run changes the percent text and the bar a hundred times while it holds the window: the
// screen reader is sent none of it (a flood of them makes Orca drop the announcements) and, once
// the run is over, the display as it ends, before the end is announced, so that Orca reads the
// bar at 100 percent.
void AccessibilityTest::testRunSendsItsDisplayOnceWhenItIsOver() {
  PlayUpToTheLast(kTestRun);
  QList<uitest::SeenEvent> display;
  qsizetype last_display = -1;
  qsizetype end_shown = -1;
  for (qsizetype i = 0; i < events->seen.size(); ++i) {
    const uitest::SeenEvent& e = events->seen[i];
    if (e.object == window->bench.progressText || e.object == window->bench.progress) {
      display << e;
      last_display = i;
    }
    if (IsNotice(e) && e.type == QAccessible::ObjectShow) end_shown = i;
  }
  QCOMPARE(Described(display),
           QStringList({"NameChanged StaticText1 '" + Progress(100) + "'",
                        "NameChanged ProgressBar_test '" + Progress(100) + "'",
                        "ValueChanged ProgressBar_test '" + Progress(100) + "'=100"}));
  QVERIFY(last_display < end_shown);
  // Last of all the run's end, as its line in the log reads without the stamp.
  const QStringList log = uitest::LogLines(window->bench.log);
  QVERIFY(log.size() > 3);
  const QString end = Unstamped(log.at(3), bulls::TimeOfDay(14, 5, 31));
  QVERIFY2(events->seen[end_shown].name.startsWith(end), qPrintable(events->seen[end_shown].name));
}

void AccessibilityTest::controlsAreNamedForWhatTheyAre_data() {
  QTest::addColumn<QString>("object");  // a control by the fixture's part and name, or Qt's name
  QTest::addColumn<QString>("name");
  QTest::addColumn<int>("role");

  // Inside the group box "Игра" Qt would take that title for the style group's name.
  QTest::newRow("style group") << "komp.style" << kStyleGroupTitle << int(QAccessible::Grouping);
  QTest::newRow("test bench style group")
      << "bench.style" << kStyleGroupTitle << int(QAccessible::Grouping);
  QTest::newRow("slider") << "bench.repeats" << kRepeatsTitle << int(QAccessible::Slider);
  QTest::newRow("link") << "frame.link"
                        << "tovilark.example" << int(QAccessible::Link);
  // A layered pane is named on every entry into a page; a client area is passed over.
  QTest::newRow("page container") << "qt_tabwidget_stackedwidget"
                                  << "" << int(QAccessible::Client);
  QTest::newRow("tab scroll left") << "ScrollLeftButton"
                                   << "прокрутить закладки влево" << int(QAccessible::Button);
  QTest::newRow("tab scroll right") << "ScrollRightButton"
                                    << "прокрутить закладки вправо" << int(QAccessible::Button);
}

void AccessibilityTest::controlsAreNamedForWhatTheyAre() {
  QFETCH(QString, object);
  QFETCH(QString, name);
  QFETCH(int, role);

  QWidget* widget =
      object.contains(u'.') ? window->Control(object) : form->findChild<QWidget*>(object);
  QVERIFY2(widget != nullptr, qPrintable(object));
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
  QVERIFY(iface != nullptr);
  QCOMPARE(iface->text(QAccessible::Name), name);
  QCOMPARE(int(iface->role()), role);
}

void AccessibilityTest::labelsAreTiedToWhatTheyName_data() {
  QTest::addColumn<QString>("object");
  QTest::addColumn<QString>("label");
  QTest::addColumn<QString>("labelName");

  QTest::newRow("a style item by its group") << "komp.style.0"
                                             << "komp.style" << kStyleGroupTitle;
  QTest::newRow("the progress bar by its percent text") << "bench.progress"
                                                        << "bench.progressText" << Progress(0);
  // Orca names a field by its label's name; the label still shows "быков:".
  QTest::newRow("checked bulls by their label") << "komp.computedBulls"
                                                << "komp.computedBullsLabel" << kCheckedBullsName;
  QTest::newRow("checked cows by their label") << "komp.computedCows"
                                               << "komp.computedCowsLabel" << kCheckedCowsName;
  QTest::newRow("the answer's bulls by theirs") << "komp.bulls"
                                                << "komp.bullsLabel" << kBullsLabel;
}

void AccessibilityTest::labelsAreTiedToWhatTheyName() {
  QFETCH(QString, object);
  QFETCH(QString, label);
  QFETCH(QString, labelName);

  QWidget* control = window->Control(object);
  QWidget* labelling = window->Control(label);
  QVERIFY(control != nullptr && labelling != nullptr);
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
  QVERIFY(iface != nullptr);
  QStringList labels;
  QStringList names;
  for (const auto& relation : iface->relations(QAccessible::Label)) {
    labels << relation.first->object()->objectName();
    names << relation.first->text(QAccessible::Name);
  }
  QVERIFY2(labels.contains(labelling->objectName()), qPrintable(labels.join(u',')));
  QVERIFY2(names.contains(labelName), qPrintable(names.join(u',')));
  // And from the label's side: it labels the control and controls nothing (only a label that
  // shows a value is tied to the control that sets it).
  QAccessibleInterface* named = QAccessible::queryAccessibleInterface(labelling);
  QStringList labelled;
  for (const auto& relation : named->relations(QAccessible::Labelled)) {
    labelled << relation.first->object()->objectName();
  }
  QVERIFY2(labelled.contains(control->objectName()), qPrintable(labelled.join(u',')));
  QCOMPARE(named->relations(QAccessible::Controller).size(), 0);
}

// The label beside the slider shows its value; it must not become the slider's name either.
void AccessibilityTest::sliderValueLabelIsControlledByTheSlider() {
  QAccessibleInterface* label = QAccessible::queryAccessibleInterface(window->bench.repeatsShown);
  QVERIFY(label != nullptr);
  QStringList controllers;
  for (const auto& relation : label->relations(QAccessible::Controller)) {
    controllers << relation.first->object()->objectName();
  }
  QCOMPARE(controllers, QStringList{window->bench.repeats->objectName()});
  window->bench.repeats->setValue(7);
  QCOMPARE(label->text(QAccessible::Name), QStringLiteral("7"));
  QAccessibleInterface* slider = QAccessible::queryAccessibleInterface(window->bench.repeats);
  QCOMPARE(slider->text(QAccessible::Name), kRepeatsTitle);
  for (const auto& relation : slider->relations(QAccessible::Label)) {
    QVERIFY(relation.first->object() != window->bench.repeatsShown);
  }
}

void AccessibilityTest::progressBarIsNamedByItsPercentText() {
  QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(window->bench.progress);
  QCOMPARE(bar->text(QAccessible::Name), Progress(0));
  PlayUpToTheLast(kTestRun);
  QCOMPARE(bar->text(QAccessible::Name), Progress(100));
}

void AccessibilityTest::logsTakeTheCaretAndStayReadOnly_data() {
  QTest::addColumn<QString>("memo");  // the fixture's part and name for it
  for (const char* memo : {"komp.log", "chel.log", "bench.log", "frame.help"}) {
    QTest::newRow(memo) << memo;
  }
}

// The arrow keys move a caret through the lines, which is what Orca reads; typing changes nothing.
void AccessibilityTest::logsTakeTheCaretAndStayReadOnly() {
  QFETCH(QString, memo);

  auto* box = window->Control<QPlainTextEdit>(memo);
  QVERIFY(box != nullptr);
  if (box != window->frame.help) {
    bulls::GameLog log(box);
    log.Clear();
    for (const char* line : {"первая", "вторая", "третья"}) log.Plain(QString::fromUtf8(line));
  }
  const QString text = box->toPlainText();
  // The page that holds the log is shown first.
  for (int i = 0; i < window->frame.tabs->count(); ++i) {
    if (window->frame.tabs->widget(i)->isAncestorOf(box)) window->frame.tabs->setCurrentIndex(i);
  }
  box->setFocus(Qt::TabFocusReason);
  QCOMPARE(FocusName(), box->objectName());
  uitest::PressKey(box, Qt::Key_Home, Qt::ControlModifier);
  uitest::PressKey(box, Qt::Key_Down);
  QCOMPARE(box->textCursor().blockNumber(), 1);
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(box);
  QVERIFY(iface->textInterface() != nullptr);
  QCOMPARE(iface->textInterface()->cursorPosition(), box->textCursor().position());
  uitest::TypeKeys(box, QStringLiteral("x"));
  uitest::PressKey(box, Qt::Key_Backspace);
  QCOMPARE(box->toPlainText(), text);
}

void AccessibilityTest::tabIntoTheStyleGroupReachesOnlyTheChosenItem_data() {
  QTest::addColumn<int>("chosen");
  QTest::addColumn<int>("key");
  QTest::newRow("as at start, Tab") << 1 << int(Qt::Key_Tab);
  QTest::newRow("as at start, Backtab") << 1 << int(Qt::Key_Backtab);
  QTest::newRow("first item, Tab") << 0 << int(Qt::Key_Tab);
  QTest::newRow("last item chosen by a test run, Backtab") << 2 << int(Qt::Key_Backtab);
}

void AccessibilityTest::tabIntoTheStyleGroupReachesOnlyTheChosenItem() {
  QFETCH(int, chosen);
  QFETCH(int, key);

  // From the stop before the group Tab enters it, from the stop after it Backtab does.
  const QList<QRadioButton*> items = window->komp.style->Items();
  const QString from = key == Qt::Key_Tab
                           ? taborders::Before(taborders::kKompPage, items.first()->objectName())
                           : taborders::After(taborders::kKompPage, items.last()->objectName());
  window->komp.style->SetItemIndex(chosen);
  auto* start = form->findChild<QWidget*>(from);
  QVERIFY2(start != nullptr && start->isEnabled(), qPrintable(from));
  start->setFocus(Qt::TabFocusReason);
  // Every focus change is a focus event for the screen reader, which names the last one.
  QStringList focused;
  const QMetaObject::Connection watch = connect(
      qApp, &QApplication::focusChanged, this,
      [&focused](QWidget*, QWidget* now) { focused << (now ? now->objectName() : QString()); });
  uitest::PressKey(start, static_cast<Qt::Key>(key),
                   key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
  disconnect(watch);
  const QString item = items.at(chosen)->objectName();
  QCOMPARE(FocusName(), item);
  QCOMPARE(focused, QStringList{item});
}

void AccessibilityTest::currentTabIsTheSelectedOne_data() {
  QTest::addColumn<int>("current");
  QTest::addColumn<bool>("byAction");
  QTest::addColumn<bool>("barFocused");  // else the focus is on the page's first control
  for (int i = 0; i < 5; ++i) {
    QTest::newRow(qPrintable(QStringLiteral("page %1 by the tab bar").arg(i + 1)))
        << i << false << true;
    QTest::newRow(qPrintable(QStringLiteral("page %1, the focus in the page").arg(i + 1)))
        << i << false << false;
  }
  QTest::newRow("page 3 by the reader's press action") << 2 << true << true;
}

void AccessibilityTest::currentTabIsTheSelectedOne() {
  QFETCH(int, current);
  QFETCH(bool, byAction);
  QFETCH(bool, barFocused);

  const QStringList& captions = kPageCaptions;
  QTabBar* bar = window->frame.tabs->tabBar();
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(bar);
  QCOMPARE(list->role(), QAccessible::PageTabList);
  QVERIFY(list->childCount() >= 5);
  if (byAction) {
    QAccessibleActionInterface* press = list->child(current)->actionInterface();
    QVERIFY(press != nullptr);
    press->doAction(QAccessibleActionInterface::pressAction());
  } else {
    bar->setCurrentIndex(current);
  }
  QCOMPARE(bar->currentIndex(), current);
  if (barFocused) {
    bar->setFocus(Qt::TabFocusReason);
  } else {
    QWidget* page = window->frame.tabs->currentWidget();
    QWidget* first = page->nextInFocusChain();
    while (first != page && !(page->isAncestorOf(first) && first->isEnabled() &&
                              first->isVisible() && (first->focusPolicy() & Qt::TabFocus))) {
      first = first->nextInFocusChain();
    }
    first->setFocus(Qt::TabFocusReason);
    QVERIFY2(page->isAncestorOf(QApplication::focusWidget()), qPrintable(FocusName()));
  }
  for (int i = 0; i < 5; ++i) {
    QAccessibleInterface* tab = list->child(i);
    QVERIFY(tab != nullptr);
    QCOMPARE(tab->role(), QAccessible::PageTab);
    QCOMPARE(tab->text(QAccessible::Name), captions[i]);
    QCOMPARE(list->indexOfChild(tab), i);
    QCOMPARE(tab->parent(), list);
    QVERIFY(tab->state().selectable);
    QCOMPARE(bool(tab->state().selected), i == current);
    QCOMPARE(bool(tab->state().focused), barFocused && i == current);
    QVERIFY(!tab->rect().isEmpty());
  }
  QCOMPARE(list->text(QAccessible::Name), captions[current]);
  QCOMPARE(list->focusChild(), barFocused ? list->child(current) : nullptr);
}

// When the tabs do not fit, the bar shows its scroll buttons: a screen reader reaches them after
// the tabs, each once, and finds its way back from each to its place.
void AccessibilityTest::tabScrollButtonsAreTheTabBarsLastChildren() {
  QTabBar* bar = window->frame.tabs->tabBar();
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(bar);
  const QList<QToolButton*> buttons = bar->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly);
  QCOMPARE(buttons.size(), 2);
  QCOMPARE(list->childCount(), bar->count() + 2);
  QStringList names;
  QList<QObject*> reached;
  for (int i = bar->count(); i < list->childCount(); ++i) {
    QAccessibleInterface* child = list->child(i);
    QVERIFY2(child != nullptr, qPrintable(QString::number(i)));
    QCOMPARE(child->role(), QAccessible::Button);
    QCOMPARE(list->indexOfChild(child), i);
    reached << child->object();
    names << child->text(QAccessible::Name);
  }
  QCOMPARE(list->child(list->childCount()), nullptr);
  QCOMPARE(reached, QList<QObject*>(buttons.begin(), buttons.end()));
  names.sort();
  QCOMPARE(names, QStringList({"прокрутить закладки влево", "прокрутить закладки вправо"}));
}

void AccessibilityTest::linkOpensFromTheKeyboardAndByItsAction_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::addColumn<int>("opened");
  QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier) << 1;
  QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 1;
  QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier) << 1;
  QTest::newRow("a letter opens nothing") << int(Qt::Key_A) << int(Qt::NoModifier) << 0;
  QTest::newRow("the reader's press action") << 0 << 0 << 1;
}

void AccessibilityTest::linkOpensFromTheKeyboardAndByItsAction() {
  QFETCH(int, key);
  QFETCH(int, modifiers);
  QFETCH(int, opened);

  window->frame.tabs->setCurrentWidget(window->frame.creatorsTab);
  bulls::LinkLabel* link = window->frame.link;
  QVERIFY(link->focusPolicy() & Qt::TabFocus);
  link->setFocus(Qt::TabFocusReason);
  QCOMPARE(FocusName(), link->objectName());
  if (key != 0) {
    uitest::PressKey(link, static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
  } else {
    QAccessibleActionInterface* actions =
        QAccessible::queryAccessibleInterface(link)->actionInterface();
    QVERIFY(actions != nullptr);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
  }
  QCOMPARE(urls->opened.size(), qsizetype(opened));
  if (opened > 0) QCOMPARE(urls->opened.first(), bulls::MakerSite());
}

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
