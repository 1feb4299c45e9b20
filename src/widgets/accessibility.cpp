#include "widgets/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include "widgets/linklabel.h"

namespace bulls {

namespace {

// The object name Qt gives the page container inside every tab control.
constexpr char kTabPages[] = "qt_tabwidget_stackedwidget";

// A link reads as a link with its address for a name, and its default action opens it.
class LinkInterface : public QAccessibleWidget {
 public:
  explicit LinkInterface(LinkLabel* label) : QAccessibleWidget(label, QAccessible::Link) {
    addControllingSignal(QStringLiteral("Clicked()"));
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
      return static_cast<LinkLabel*>(widget())->text();
    }
    return QAccessibleWidget::text(t);
  }

  QStringList actionNames() const override {
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
  }

  void doAction(const QString& action) override {
    if (action == pressAction()) {
      static_cast<LinkLabel*>(widget())->Activate();
      return;
    }
    QAccessibleWidget::doAction(action);
  }
};

QAccessibleInterface* Factory(const QString& /*class_name*/, QObject* object) {
  if (auto* link = qobject_cast<LinkLabel*>(object)) return new LinkInterface(link);
  // Qt reports the container as a layered pane, which Orca names on every entry into a page;
  // a plain client area is passed over in silence.
  auto* pages = qobject_cast<QStackedWidget*>(object);
  if (pages != nullptr && pages->objectName() == QLatin1String(kTabPages) &&
      qobject_cast<QTabWidget*>(pages->parentWidget()) != nullptr) {
    return new QAccessibleWidget(pages, QAccessible::Client);
  }
  return nullptr;
}

}  // namespace

void InstallAccessibility() {
  static bool installed = false;
  if (installed) return;
  QAccessible::installFactory(Factory);
  installed = true;
}

void NameTabScrollButtons(QTabWidget* tabs) {
  QTabBar* bar = tabs->tabBar();
  if (auto* left = bar->findChild<QToolButton*>(QStringLiteral("ScrollLeftButton"))) {
    left->setAccessibleName(QStringLiteral("прокрутить закладки влево"));
  }
  if (auto* right = bar->findChild<QToolButton*>(QStringLiteral("ScrollRightButton"))) {
    right->setAccessibleName(QStringLiteral("прокрутить закладки вправо"));
  }
}

}  // namespace bulls
