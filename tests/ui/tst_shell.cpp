// The game window's frame: caption, the pinned size, the five pages in their order, the help
// page (read-only, scrollable to its last paragraph, with every figure it has to give) and the
// creators page.
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QWindow>
#include <memory>

#include "support/designtexts.h"
#include "support/pages.h"
#include "support/uitest.h"
#include "text/texts.h"
#include "ui/unit1/Unit1.h"
#include "widgets/linklabel.h"

namespace {

// Splits at each empty line and leaves the single line breaks inside a paragraph alone, so
// "a\nb\n\nc" gives "a\nb" and "c". An empty text still gives one empty paragraph, so the list
// always has a last element.
QStringList Paragraphs(const QString& text) {
  return text.split(QStringLiteral("\n\n"));
}

}  // namespace

// QtTest runs each private slot as a test and calls init() before and cleanup() after every one,
// once per data row as well, so each check starts from a new form and nothing carries over. A slot
// ending in _data supplies the rows for the test of the same name.
class TestShell : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void captionFontAndIcon();
  void sizeIsPinned();
  void pages_data();
  void pages();
  void firstPageIsActiveAndSwitchingKeepsContents();
  void helpTextShape();
  void helpParagraphsGiveTheirFigures_data();
  void helpParagraphsGiveTheirFigures();
  void helpTextCannotBeEdited();
  void helpScrollsToItsLastParagraph();
  void creatorsPageHoldsTheLinkAndExit();
  void exitOnHelpAndCreatorsPagesClosesTheWindow_data();
  void exitOnHelpAndCreatorsPagesClosesTheWindow();

 private:
  // Declared before frame_, so that it is also destroyed after it if cleanup() has not run.
  std::unique_ptr<TForm1> form_;
  std::unique_ptr<uitest::FrameControls> frame_;
};

void TestShell::init() {
  form_ = std::make_unique<TForm1>();
  frame_ = std::make_unique<uitest::FrameControls>(*form_);
  // A failed check in init() makes QtTest skip the test itself, so the tests use the pointers in
  // frame_ without testing them again.
  QVERIFY(frame_->Complete());
}

void TestShell::cleanup() {
  // The frame was built on the form and goes first, so it never outlives the widgets it points to.
  frame_.reset();
  form_.reset();
}

void TestShell::captionFontAndIcon() {
  QCOMPARE(form_->windowTitle(), QStringLiteral("Быки и Коровы"));
  QCOMPARE(form_->font().family(), QStringLiteral("MS Sans Serif"));
  QCOMPARE(form_->font().pointSize(), 8);
  // font() gives the family that was asked for, QFontInfo the one really matched, so this line
  // depends on how the test environment resolves "MS Sans Serif".
  QCOMPARE(QFontInfo(form_->font()).family(), QStringLiteral("Liberation Sans"));
  QVERIFY(!form_->windowIcon().isNull());
  const Qt::WindowFlags flags = form_->windowFlags();
  QVERIFY(flags.testFlag(Qt::Window));
  // With this hint set, Qt drops the default title bar buttons; its absence keeps the ordinary
  // window frame.
  QVERIFY(!flags.testFlag(Qt::CustomizeWindowHint));
}

// Resizing does not change the size, and the window system is told the limits that keep a
// maximize from changing it (the offscreen platform itself maximizes past any limit).
void TestShell::sizeIsPinned() {
  // The form has to be shown first: windowHandle() stays null until the native window exists.
  form_->show();
  QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
  const QSize pinned(520, 424);
  QCOMPARE(form_->size(), pinned);
  QCOMPARE(form_->minimumSize(), pinned);
  QCOMPARE(form_->maximumSize(), pinned);
  // One size above and one below the pinned one, since the maximum stops the first and the minimum
  // stops the second.
  form_->resize(700, 600);
  QCOMPARE(form_->size(), pinned);
  form_->resize(300, 200);
  QCOMPARE(form_->size(), pinned);
  QWindow* window = form_->windowHandle();
  QVERIFY(window != nullptr);
  QCOMPARE(window->minimumSize(), pinned);
  QCOMPARE(window->maximumSize(), pinned);
  // The tabs end at 8 + 505 = 513 across and 8 + 409 = 417 down, which leaves 7 pixels at the
  // right and bottom of the 520 by 424 form.
  QCOMPARE(frame_->tabs->geometry(), QRect(8, 8, 505, 409));
}

void TestShell::pages_data() {
  // Column names and types must match the QFETCH calls in pages(), and each row streams its values
  // in this order.
  QTest::addColumn<int>("position");
  QTest::addColumn<QString>("name");  // the fixture's name for the page
  QTest::addColumn<QString>("caption");
  using testsupport::kPageCaptions;
  QTest::newRow("1") << 0 << "kompTab" << kPageCaptions.at(0);
  QTest::newRow("2") << 1 << "chelTab" << kPageCaptions.at(1);
  QTest::newRow("3: the test bench between the games and help")
      << 2 << "benchTab" << kPageCaptions.at(2);
  QTest::newRow("4") << 3 << "helpTab" << kPageCaptions.at(3);
  QTest::newRow("5") << 4 << "creatorsTab" << kPageCaptions.at(4);
}

void TestShell::pages() {
  QFETCH(int, position);
  QFETCH(QString, name);
  QFETCH(QString, caption);
  QTabWidget* game = frame_->tabs;
  // Fails in every row if a page is added or removed, even when the page at this position is still
  // right.
  QCOMPARE(game->count(), 5);
  // The page found under its name, and the member of that name (the fixture holds them to each
  // other).
  QWidget* page = game->widget(position);
  QCOMPARE(page, frame_->Role(name));
  QCOMPARE(game->tabText(position), caption);
  QVERIFY(game->tabIcon(position).isNull());
}

void TestShell::firstPageIsActiveAndSwitchingKeepsContents() {
  form_->show();
  QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
  QCOMPARE(frame_->tabs->currentWidget(), frame_->kompTab);
  const QString help = frame_->help->toPlainText();
  // The bar of a QPlainTextEdit counts lines, not pixels. setValue() clamps to the maximum, so the
  // comparison with 40 below also needs a text long enough to scroll that far.
  frame_->help->verticalScrollBar()->setValue(40);
  // Visits all five pages and both leaves and re-enters help (3), so text and scroll position are
  // compared after a real return to that page.
  for (int i : {3, 0, 4, 2, 1, 3}) {
    uitest::ChooseTab(frame_->tabs, frame_->tabs->widget(i));
  }
  QCOMPARE(frame_->help->toPlainText(), help);
  QCOMPARE(frame_->help->verticalScrollBar()->value(), 40);
}

// Seventeen paragraphs parted by single empty lines, each line at most 68 characters, shown in
// "MS Sans Serif" 10 pt with a vertical scroll bar and wrapped lines.
void TestShell::helpTextShape() {
  QPlainTextEdit* memo = frame_->help;
  QCOMPARE(memo->geometry(), QRect(16, 16, 465, 313));
  QCOMPARE(memo->font().family(), QStringLiteral("MS Sans Serif"));
  QCOMPARE(memo->font().pointSize(), 10);
  QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);

  const QString text = memo->toPlainText();
  // Three breaks in a row would be a double empty line, and Paragraphs() would then give a
  // paragraph starting with a line break.
  QVERIFY(!text.contains(QStringLiteral("\n\n\n")));
  QVERIFY(!text.startsWith(QLatin1Char('\n')));
  QVERIFY(!text.endsWith(QLatin1Char('\n')));
  const QStringList paragraphs = Paragraphs(text);
  QCOMPARE(paragraphs.size(), 17);
  // toPlainText() holds only the breaks written in the text, not those made by wrapping, so the
  // limit applies to the lines as authored.
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    QVERIFY2(line.size() <= 68, qPrintable(line));
  }
}

void TestShell::helpParagraphsGiveTheirFigures_data() {
  // Paragraph numbers count from 1. Paragraphs 4 and 17 have no row here, and inserting a
  // paragraph shifts the number in every row after it.
  QTest::addColumn<int>("paragraph");
  QTest::addColumn<QStringList>("figures");
  QTest::newRow("reading order") << 1 << QStringList{"«тест»", "«Угадывает компьютер»"};
  QTest::newRow("rules with examples")
      << 2 << QStringList{"0123", "5784", "8908", "8301", "1208", "цифра 0", "цифры 8 и 1"};
  QTest::newRow("the five pages") << 3
                                  << QStringList{"«Угадывает компьютер»", "«Угадывает человек»",
                                                 "«тест»", "«Справка»", "«Создатели»"};
  QTest::newRow("computer's candidates") << 5 << QStringList{"5040", "0123", "1230", "3210"};
  QTest::newRow("controls at start") << 6 << QStringList{"«Новая игра»", "«Выход»", "«стиль игры»"};
  QTest::newRow("in order") << 7 << QStringList{"«по порядку»", "0123"};
  QTest::newRow("at random") << 8 << QStringList{"«наугад»"};
  QTest::newRow("smart") << 9 << QStringList{"«интеллектуально»"};
  QTest::newRow("default style") << 10 << QStringList{"«наугад»"};
  QTest::newRow("playing") << 11
                           << QStringList{"«Новая игра»", "«Далее»", "«включить проверку»",
                                          "«загаданное вами число:»", "«число»"};
  QTest::newRow("counting buttons")
      << 12 << QStringList{"«Рассчитать сколько быков и коров»", "«Ввести»"};
  QTest::newRow("log") << 13 << QStringList{"«Ход игры:»"};
  QTest::newRow("human guesses") << 14 << QStringList{"«Далее»", "«Надоело»"};
  QTest::newRow("test bench") << 15 << QStringList{"5040"};
  QTest::newRow("repeats") << 16
                           << QStringList{"«повтор опытов»", "10 положений", "5040 × 2",
                                          "«по порядку»"};
}

// Figures may not be split across lines, so each is looked for with line breaks as blanks.
void TestShell::helpParagraphsGiveTheirFigures() {
  QFETCH(int, paragraph);
  QFETCH(QStringList, figures);
  const QStringList paragraphs = Paragraphs(frame_->help->toPlainText());
  // Keeps the index below in range: row 16 needs at least 16 paragraphs.
  QVERIFY(paragraph <= paragraphs.size());
  // Works on a copy with each break turned into one blank, so "5040\n× 2" in the memo is found as
  // "5040 × 2".
  const QString flowing =
      QString(paragraphs[paragraph - 1]).replace(QLatin1Char('\n'), QLatin1Char(' '));
  for (const QString& figure : figures) {
    QVERIFY2(flowing.contains(figure), qPrintable(figure));
  }
}

void TestShell::helpTextCannotBeEdited() {
  form_->show();
  QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
  // The help page must be the current one, as a widget on a hidden page cannot take keyboard
  // focus.
  frame_->tabs->setCurrentWidget(frame_->helpTab);
  QPlainTextEdit* memo = frame_->help;
  const QString before = memo->toPlainText();
  QVERIFY(memo->isReadOnly());
  memo->setFocus();
  // Real key events test the behaviour as well as the read-only flag: typing, deleting, a new
  // line, cut and paste must all leave the text as it was.
  uitest::TypeKeys(memo, QStringLiteral("abc 123"));
  uitest::PressKey(memo, Qt::Key_Backspace);
  uitest::PressKey(memo, Qt::Key_Delete);
  uitest::PressKey(memo, Qt::Key_Return);
  uitest::PressKey(memo, Qt::Key_X, Qt::ControlModifier);
  uitest::PressKey(memo, Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(memo->toPlainText(), before);
}

// Scrolled to the end, the bottom of the box shows the last paragraph, on the last two pages.
void TestShell::helpScrollsToItsLastParagraph() {
  form_->show();
  QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
  frame_->tabs->setCurrentWidget(frame_->helpTab);
  QPlainTextEdit* memo = frame_->help;
  QScrollBar* bar = memo->verticalScrollBar();
  QVERIFY(bar->maximum() > 0);  // the text is longer than the box
  QCOMPARE(bar->value(), 0);
  memo->setFocus();
  uitest::PressKey(memo, Qt::Key_End, Qt::ControlModifier);
  // Retries while events are processed, so a scroll that finishes a little later still passes.
  QTRY_COMPARE(bar->value(), bar->maximum());

  const QStringList paragraphs = Paragraphs(memo->toPlainText());
  // In a QPlainTextEdit each line of the text is a block of its own, so the block at the bottom is
  // compared with the last line of the paragraph, not with the whole paragraph.
  const QStringList last = paragraphs.last().split(QLatin1Char('\n'));
  // Viewport coordinates, 6 pixels above the lower edge, so that the point falls on the last
  // visible line.
  const QPoint bottom(8, memo->viewport()->height() - 6);
  QCOMPARE(memo->cursorForPosition(bottom).block().text(), last.last());
  const QTextBlock top = memo->cursorForPosition(QPoint(8, 6)).block();
  // Block 0 is the first line of the text; a higher number at the top proves that the view has
  // moved.
  QVERIFY(top.blockNumber() > 0);
}

void TestShell::creatorsPageHoldsTheLinkAndExit() {
  QWidget* page = frame_->creatorsTab;
  QList<QWidget*> children = page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  // Two direct children, together with the two contains() checks, mean that the page holds the
  // link and the button and nothing else.
  QCOMPARE(children.size(), 2);
  QVERIFY(children.contains(frame_->link));
  QVERIFY(children.contains(frame_->creatorsExit));
  QCOMPARE(frame_->link->pos(), QPoint(205, 169));
  QCOMPARE(frame_->link->text(), bulls::MakerSiteText());
  QVERIFY(frame_->link->width() <= 82);
  QCOMPARE(frame_->creatorsExit->geometry(), QRect(400, 344, 75, 25));
  QCOMPARE(frame_->creatorsExit->text(), testsupport::kExitCaption);
  QCOMPARE(frame_->helpExit->geometry(), QRect(408, 344, 75, 25));
  QCOMPARE(frame_->helpExit->text(), testsupport::kExitCaption);
  // Only direct children count, so the memo's own viewport and scroll bars do not add to the two.
  QCOMPARE(frame_->helpTab->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size(), 2);
}

void TestShell::exitOnHelpAndCreatorsPagesClosesTheWindow_data() {
  QTest::addColumn<int>("page");
  // These are tab positions, the same as in pages_data(), and the test picks the button by
  // comparing with 3.
  QTest::newRow("help") << 3;
  QTest::newRow("creators") << 4;
}

void TestShell::exitOnHelpAndCreatorsPagesClosesTheWindow() {
  QFETCH(int, page);
  form_->show();
  QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
  // The button's page is brought to the front first, since a button on any other page is hidden.
  frame_->tabs->setCurrentIndex(page);
  QPushButton* exit = page == 3 ? frame_->helpExit : frame_->creatorsExit;
  uitest::Click(exit);
  // Closing must only hide the form: form_ still owns it, reads it here and frees it in cleanup().
  QVERIFY(!form_->isVisible());
}

// Creates the application object and runs the slots. The moc file is included below because a
// class with Q_OBJECT is defined in this source file, not in a header.
QTEST_MAIN(TestShell)
#include "tst_shell.moc"
