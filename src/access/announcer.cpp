#include "access/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QList>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include "notice_p.h"

namespace bulls {

namespace {

// Orca reads a change of the focused field's name or text only in part, and Qt 6.4's bridge to
// AT-SPI passes on no alert and no announcement. What Orca 43 and Orca 48 both read away from the
// focus is a notification that shows up: a widget of no size whose accessible role says so,
// shown anew with its text. (Qt 6.8's announcement event reached Orca 48 as well, but of two in
// a row, a test run's start and end, only the first was spoken.)
class Notice : public QWidget {
  Q_OBJECT

 public:
  explicit Notice(QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("bulls_announcement"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(0, 0);
  }

  QString text;
};

class NoticeInterface : public QAccessibleWidget {
 public:
  explicit NoticeInterface(Notice* notice) : QAccessibleWidget(notice, QAccessible::Notification) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return static_cast<Notice*>(widget())->text;
    return QAccessibleWidget::text(t);
  }
};

// A few notices take turns: a screen reader asks for a notice's text some time after it showed
// (after a test run, when the run has ended), and by then a later one may have been sent. The
// window's notices stand in the order they were last used, the oldest first.
constexpr int kNotices = 4;

Notice* NextNotice(QWidget* window) {
  const QList<Notice*> notices = window->findChildren<Notice*>(Qt::FindDirectChildrenOnly);
  if (notices.size() < kNotices) {
    auto* notice = new Notice(window);
    notice->show();
    return notice;
  }
  Notice* oldest = notices.first();
  oldest->raise();
  return oldest;
}

// An object stands here once for each QuietUpdates that holds it, so that holders may nest.
QList<QPointer<QObject>> held_objects;

// Where the updates that pass go: the handler that was in place before the filter, or none, the
// platform's bridge.
QAccessible::UpdateHandler passed_to = nullptr;

void PassUnlessHeld(QAccessibleEvent* event) {
  if (event->object() != nullptr && held_objects.contains(event->object())) return;
  if (passed_to != nullptr) {
    passed_to(event);
    return;
  }
  // Qt lets an update into the platform's bridge only while no handler is set.
  QAccessible::installUpdateHandler(nullptr);
  QAccessible::updateAccessibility(event);
  QAccessible::installUpdateHandler(PassUnlessHeld);
}

}  // namespace

void InstallUpdateFilter() {
  passed_to = QAccessible::installUpdateHandler(PassUnlessHeld);
}

QAccessibleInterface* NoticeInterfaceFor(QObject* object) {
  if (auto* notice = qobject_cast<Notice*>(object)) return new NoticeInterface(notice);
  return nullptr;
}

QuietUpdates::QuietUpdates(const QList<QWidget*>& widgets) : held_(widgets.begin(), widgets.end()) {
  if (held_objects.isEmpty()) {
    // Qt keeps one handler. In the game it is the filter from the start-up on; a handler set
    // after it (a test's recorder of updates) would take the updates first, so the filter goes
    // over that one for the time of the hold and hands on to it.
    const QAccessible::UpdateHandler current = QAccessible::installUpdateHandler(PassUnlessHeld);
    if (current != PassUnlessHeld) {
      covered_ = current;
      uncovered_ = passed_to;
      passed_to = current;
      covering_ = true;
    }
  }
  for (QWidget* w : widgets) held_objects << w;
}

QuietUpdates::~QuietUpdates() {
  for (const QPointer<QObject>& object : held_) held_objects.removeOne(object);
  if (covering_) {
    QAccessible::installUpdateHandler(covered_);
    passed_to = uncovered_;
  }
  for (const QPointer<QObject>& object : held_) {
    // Still held by an outer holder, which sends the update at its own end.
    if (object == nullptr || held_objects.contains(object)) continue;
    QAccessibleEvent renamed(object, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    const QVariant value = object->property("value");
    if (value.isValid()) {
      QAccessibleValueChangeEvent changed(object, value);
      QAccessible::updateAccessibility(&changed);
    }
  }
}

QString AnnouncementText(const QStringList& lines) {
  QString text;
  for (const QString& line : lines) {
    const QString trimmed = line.trimmed();
    if (trimmed.isEmpty()) continue;
    if (!text.isEmpty()) text += u' ';
    text += trimmed;
    const QChar last = trimmed.back();
    if (last != u'.' && last != u'!' && last != u'?' && last != u':') text += u'.';
  }
  return text;
}

void Announce(QWidget* from, const QStringList& lines) {
  QWidget* window = from->window();
  const QString text = AnnouncementText(lines);
  if (text.isEmpty()) return;
  Notice* notice = NextNotice(window);
  notice->text = text;
  // The name first, so that a reader that keeps names learns the new one before the notice shows.
  QAccessibleEvent renamed(notice, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&renamed);
  QAccessibleEvent shown(notice, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}

}  // namespace bulls

#include "announcer.moc"
