#include "access/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include "notice_p.h"
#include "widgets/linklabel.h"

namespace bulls {

namespace {

// The object name Qt gives the page container inside every tab control.
constexpr char kTabPages[] = "qt_tabwidget_stackedwidget";

// A label in a role of its own, named by what it shows unless it has a name of its own.
class ShownTextInterface : public QAccessibleWidget {
 public:
  ShownTextInterface(QLabel* label, QAccessible::Role role) : QAccessibleWidget(label, role) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
      return static_cast<QLabel*>(widget())->text();
    }
    return QAccessibleWidget::text(t);
  }
};

// A link reads as a link with its address for a name, and its default action opens it.
class LinkInterface : public ShownTextInterface {
 public:
  explicit LinkInterface(LinkLabel* label) : ShownTextInterface(label, QAccessible::Link) {}

  QStringList actionNames() const override {
    return QStringList{pressAction()} + ShownTextInterface::actionNames();
  }

  void doAction(const QString& action) override {
    if (action == pressAction()) {
      static_cast<LinkLabel*>(widget())->Activate();
      return;
    }
    ShownTextInterface::doAction(action);
  }
};

// A label that shows another control's value (the property valueOf names that control, in the
// form): a screen reader learns that the control controls it.
constexpr char kValueOf[] = "valueOf";

class ValueLabelInterface : public ShownTextInterface {
 public:
  explicit ValueLabelInterface(QLabel* label)
      : ShownTextInterface(label, QAccessible::StaticText) {}

  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    auto found = ShownTextInterface::relations(match);
    if (match & QAccessible::Controller) {
      const QString name = widget()->property(kValueOf).toString();
      if (auto* control = widget()->window()->findChild<QWidget*>(name)) {
        found.append({QAccessible::queryAccessibleInterface(control), QAccessible::Controller});
      }
    }
    return found;
  }
};

// One tab of a tab bar. Qt 6.4 reports the current tab as focused only, never as selected, so a
// screen reader cannot tell which page is shown; this one says selected.
class TabInterface : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  TabInterface(QAccessibleInterface* bar, int index) : bar_(bar), index_(index) {}

  void* interface_cast(QAccessible::InterfaceType t) override {
    return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                             : nullptr;
  }
  bool isValid() const override { return Bar() != nullptr && index_ < Bar()->count(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return bar_->window(); }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override { return bar_; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  void setText(QAccessible::Text, const QString&) override {}
  QAccessible::Role role() const override { return QAccessible::PageTab; }

  QString text(QAccessible::Text t) const override {
    if (!isValid()) return QString();
    if (t == QAccessible::Name) return QString(Bar()->tabText(index_)).remove(u'&');
    if (t == QAccessible::Description) return Bar()->tabToolTip(index_);
    return QString();
  }

  QRect rect() const override {
    if (!isValid() || !Bar()->isTabVisible(index_)) return QRect();
    const QRect r = Bar()->tabRect(index_);
    return QRect(Bar()->mapToGlobal(r.topLeft()), r.size());
  }

  QAccessible::State state() const override {
    QAccessible::State s;
    QTabBar* bar = Bar();
    if (bar == nullptr) {
      s.invalid = true;
      return s;
    }
    const bool current = index_ == bar->currentIndex();
    s.selectable = true;
    s.selected = current;
    s.focusable = true;
    s.focused = current && bar->hasFocus();
    s.disabled = !bar->isTabEnabled(index_);
    s.invisible = !bar->isVisible() || !bar->isTabVisible(index_);
    return s;
  }

  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& action) override {
    if (action == pressAction() && isValid()) Bar()->setCurrentIndex(index_);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QTabBar* Bar() const { return static_cast<QTabBar*>(bar_->object()); }
  QAccessibleInterface* bar_;
  int index_;
};

// The tab bar: its tabs, then its scroll buttons, as Qt lists them; named by the current tab.
class TabBarInterface : public QAccessibleWidget {
 public:
  explicit TabBarInterface(QTabBar* bar) : QAccessibleWidget(bar, QAccessible::PageTabList) {}

  ~TabBarInterface() override {
    for (QAccessible::Id id : tabs_) QAccessible::deleteAccessibleInterface(id);
  }

  int childCount() const override { return Bar()->count() + static_cast<int>(Buttons().size()); }

  QAccessibleInterface* child(int index) const override {
    if (index < 0) return nullptr;
    if (index < Bar()->count()) {
      while (tabs_.size() <= index) {
        tabs_ << QAccessible::registerAccessibleInterface(
            new TabInterface(const_cast<TabBarInterface*>(this), static_cast<int>(tabs_.size())));
      }
      return QAccessible::accessibleInterface(tabs_.at(index));
    }
    const QList<QToolButton*> buttons = Buttons();
    const int button = index - Bar()->count();
    return button < buttons.size() ? QAccessible::queryAccessibleInterface(buttons.at(button))
                                   : nullptr;
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface*>(child));
    if (const qsizetype at = tabs_.indexOf(id); at >= 0) return static_cast<int>(at);
    const qsizetype button = Buttons().indexOf(qobject_cast<QToolButton*>(child->object()));
    return button >= 0 ? Bar()->count() + static_cast<int>(button) : -1;
  }

  QAccessibleInterface* focusChild() const override {
    const int current = Bar()->currentIndex();
    return Bar()->hasFocus() && current >= 0 ? child(current) : nullptr;
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
      return QString(Bar()->tabText(Bar()->currentIndex())).remove(u'&');
    }
    return QAccessibleWidget::text(t);
  }

 private:
  QTabBar* Bar() const { return static_cast<QTabBar*>(widget()); }
  QList<QToolButton*> Buttons() const {
    return Bar()->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly);
  }
  mutable QList<QAccessible::Id> tabs_;
};

QAccessibleInterface* Factory(const QString& /*class_name*/, QObject* object) {
  if (QAccessibleInterface* notice = NoticeInterfaceFor(object)) return notice;
  if (auto* link = qobject_cast<LinkLabel*>(object)) return new LinkInterface(link);
  if (auto* bar = qobject_cast<QTabBar*>(object)) return new TabBarInterface(bar);
  auto* label = qobject_cast<QLabel*>(object);
  if (label != nullptr && label->property(kValueOf).isValid())
    return new ValueLabelInterface(label);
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
  InstallUpdateFilter();
  installed = true;
}

void NameTabScrollButtons(QTabWidget* tabs, const QString& left_name, const QString& right_name) {
  QTabBar* bar = tabs->tabBar();
  if (auto* left = bar->findChild<QToolButton*>(QStringLiteral("ScrollLeftButton"))) {
    left->setAccessibleName(left_name);
  }
  if (auto* right = bar->findChild<QToolButton*>(QStringLiteral("ScrollRightButton"))) {
    right->setAccessibleName(right_name);
  }
}

}  // namespace bulls
