#include "support/accessibleevents.h"

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <QGuiApplication>
#include <QMetaEnum>

namespace uitest {

namespace {

AccessibleEvents* recorder = nullptr;

void Record(QAccessibleEvent* event) {
  if (recorder == nullptr) return;
  SeenEvent seen;
  seen.type = event->type();
  seen.object = event->object();
  if (event->object() != nullptr) seen.objectName = event->object()->objectName();
  // Qt 6.11 sends ObjectDestroyed from ~QWidget, when the button or label part of the object is
  // gone already: its interface would read freed members, so a destroyed object has no name here.
  QAccessibleInterface* iface =
      event->type() != QAccessible::ObjectDestroyed ? event->accessibleInterface() : nullptr;
  if (iface != nullptr) seen.name = iface->text(QAccessible::Name);
  if (event->type() == QAccessible::ValueChanged) {
    seen.value = static_cast<QAccessibleValueChangeEvent*>(event)->value();
  }
  recorder->seen << seen;
}

// Qt switches its accessibility on only when a screen reader asks (on Linux, through the AT-SPI
// bus); the offscreen platform has none, so the test switches it on as Qt's own tests do.
// Widgets send no update at all while it is off.
void SetActive(bool active) {
  QPlatformIntegration* platform = QGuiApplicationPrivate::platformIntegration();
  Q_ASSERT(platform != nullptr && platform->accessibility() != nullptr);
  platform->accessibility()->setActive(active);
}

}  // namespace

AccessibleEvents::AccessibleEvents() {
  Q_ASSERT(recorder == nullptr);
  recorder = this;
  SetActive(true);
  QAccessible::installUpdateHandler(Record);
}

AccessibleEvents::~AccessibleEvents() {
  QAccessible::installUpdateHandler(nullptr);
  SetActive(false);
  recorder = nullptr;
}

QList<SeenEvent> AccessibleEvents::On(const QObject* object) const {
  QList<SeenEvent> found;
  for (const SeenEvent& e : seen) {
    if (e.object == object) found << e;
  }
  return found;
}

QList<SeenEvent> AccessibleEvents::OfType(QAccessible::Event type) const {
  QList<SeenEvent> found;
  for (const SeenEvent& e : seen) {
    if (e.type == type) found << e;
  }
  return found;
}

QString Describe(const SeenEvent& event) {
  const char* type = QMetaEnum::fromType<QAccessible::Event>().valueToKey(event.type);
  QString text = type != nullptr ? QString::fromLatin1(type) : QString::number(event.type);
  text += u' ' + event.objectName + QStringLiteral(" '") + event.name + u'\'';
  if (event.value.isValid()) text += u'=' + event.value.toString();
  return text;
}

}  // namespace uitest
