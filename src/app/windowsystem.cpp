#include <xcb/xcb.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QPointer>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "layout/formstates.h"
#include "ui/program.h"
#include "windowsystem_p.h"

namespace bulls {

namespace {

// The instance part ICCCM gives the resource name (-name, RESOURCE_NAME, the program's file
// name), as Qt wrote it, where it is plain ASCII; else the program's name.
QByteArray InstanceName(xcb_connection_t* connection, xcb_window_t window) {
  const xcb_get_property_cookie_t cookie =
      xcb_get_property(connection, 0, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 256);
  const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
      xcb_get_property_reply(connection, cookie, nullptr), &std::free);
  QByteArray instance;
  if (reply != nullptr && reply->format == 8) {
    const QByteArray value(static_cast<const char*>(xcb_get_property_value(reply.get())),
                           xcb_get_property_value_length(reply.get()));
    instance = value.left(value.indexOf('\0'));
  }
  const bool plain = !instance.isEmpty() && std::all_of(instance.begin(), instance.end(),
                                                        [](char c) { return c > ' ' && c < 0x7f; });
  return plain ? instance : QByteArrayLiteral("bulls-and-cows");
}

// The X server's connection, on the xcb platform; the offscreen platform answers for X11 too,
// with no connection.
xcb_connection_t* XcbConnection() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 != nullptr ? x11->connection() : nullptr;
}

void WriteClass(QWindow* window) {
  xcb_connection_t* connection = XcbConnection();
  if (connection == nullptr || window->handle() == nullptr) return;
  const auto id = static_cast<xcb_window_t>(window->winId());
  const QByteArray value = InstanceName(connection, id) + '\0' + DesktopEntryId().toLatin1() + '\0';
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
                      static_cast<uint32_t>(value.size()), value.constData());
  xcb_flush(connection);
}

// Qt writes the class when it makes a window's native window, before the window is mapped; the
// class is written again straight after, before any window manager reads it.
class ClassWriter : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::PlatformSurface &&
        static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
            QPlatformSurfaceEvent::SurfaceCreated) {
      auto* window = qobject_cast<QWindow*>(watched);
      if (window != nullptr && window->isTopLevel()) WriteClass(window);
    }
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

void NameWindowsForTheDesktop() {
  if (XcbConnection() == nullptr) return;
  static QPointer<ClassWriter> writer;
  if (writer != nullptr) return;
  writer = new ClassWriter(qApp);
  qApp->installEventFilter(writer);
}

void AskNoActivationOnFocusChange() {
  // Qt 6.4's plugin connects the application's focusObjectChanged to itself, with the
  // application as the receiver; nothing of the game's is connected that way. Qt 6.8 makes no
  // such connection, and a later Qt's own receivers are left alone.
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
  if (OnWayland()) {
    QObject::disconnect(qGuiApp, &QGuiApplication::focusObjectChanged, qGuiApp, nullptr);
  }
#endif
}

}  // namespace bulls
