/*
 * Builds the window as a fixed-size frame of five tab pages, then sets up page contents and has
 * the engine build its variants. The pages are created first because SetupKompPage places its
 * widgets in TabSheet1.
 */
#include "Unit1.h"

#include <QTabWidget>

TForm1* Form1 = nullptr;

// Temporary frame until the window's form is in: the five pages in their order.
TForm1::TForm1(QWidget* parent) : QWidget(parent) {
  setFixedSize(520, 424);
  game = new QTabWidget(this);
  game->setObjectName("game");
  game->setGeometry(8, 8, 505, 409);
  auto page = [this](const char* name, const QString& caption) {
    auto* w = new QWidget;
    w->setObjectName(QString::fromLatin1(name));
    // addTab takes over the parentless page, and the order of these calls is the tab order.
    game->addTab(w, caption);
    return w;
  };
  TabSheet1 = page("TabSheet1", QStringLiteral("Угадывает компьютер"));
  TabSheet2 = page("TabSheet2", QStringLiteral("Угадывает человек"));
  TabSheet5 = page("TabSheet5", QStringLiteral("тест"));
  TabSheet3 = page("TabSheet3", QStringLiteral("Справка"));
  TabSheet4 = page("TabSheet4", QStringLiteral("Создатели"));
  SetupKompPage();
  SetupChelPage();
  SetupTestPage();
  FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::FormCreate() { engine.BuildAllVariants(); }
