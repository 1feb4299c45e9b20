// What a screen reader would be sent while the test runs: the accessibility is switched on, as a
// running screen reader switches it on, and every update Qt hands on is recorded in order, with
// the object's accessible name (and a value change's value) as they were at that moment.
#pragma once

#include <QAccessible>
#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>

namespace uitest {

struct SeenEvent {
  QAccessible::Event type = QAccessible::InvalidEvent;
  QPointer<QObject> object;
  QString objectName;
  QString name;    // the accessible name when the event was sent
  QVariant value;  // for ValueChanged
};

// One at a time; made before the windows under test, so that every handler the game puts in
// place later hands its updates on to this one as to the platform.
class AccessibleEvents {
 public:
  AccessibleEvents();
  ~AccessibleEvents();
  AccessibleEvents(const AccessibleEvents&) = delete;
  AccessibleEvents& operator=(const AccessibleEvents&) = delete;

  QList<SeenEvent> seen;
  void Clear() { seen.clear(); }
  // The recorded events on `object`, or of `type` when given.
  QList<SeenEvent> On(const QObject* object) const;
  QList<SeenEvent> OfType(QAccessible::Event type) const;
};

// "NameChanged Label5 'рассчитано быков:'": for a failing comparison's message.
QString Describe(const SeenEvent& event);

}  // namespace uitest
