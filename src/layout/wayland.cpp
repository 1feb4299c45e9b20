#include <qpa/qplatformnativeinterface.h>
#include <qpa/qplatformwindow.h>
#include <wayland-client.h>

#include <QByteArray>
#include <QGuiApplication>
#include <QWindow>
#include <utility>

#include "wayland_p.h"
#include "xdg-shell-client-protocol.h"

namespace bulls::wayland {

namespace {

void* Resource(const char* name, QWindow* window = nullptr) {
  QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
  if (native == nullptr) return nullptr;
  return window != nullptr ? native->nativeResourceForWindow(name, window)
                           : native->nativeResourceForIntegration(name);
}

void Global(void* data, wl_registry*, uint32_t, const char* interface, uint32_t) {
  static_cast<QList<QByteArray>*>(data)->append(QByteArray(interface));
}

void GlobalRemoved(void*, wl_registry*, uint32_t) {}

constexpr wl_registry_listener kListener = {Global, GlobalRemoved};

std::function<void(const Told&)>& ToldSeen() {
  static std::function<void(const Told&)> seen;
  return seen;
}

}  // namespace

Offers OffersFrom(const QList<QByteArray>& globals) {
  Offers offers;
  offers.title_bars = globals.contains("zxdg_decoration_manager_v1");
  offers.gtk_shell = globals.contains("gtk_shell1");
  offers.plasma_shell = globals.contains("org_kde_plasma_shell");
  return offers;
}

QSize ToldSize(QSize size, qreal window_ratio, qreal platform_ratio, QMargins frame) {
  return size * (window_ratio / platform_ratio) +
         QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
}

SizeLimits FixedLimits(QSize told) {
  return {told, told};
}

void SetToldSeen(std::function<void(const Told&)> seen) {
  ToldSeen() = std::move(seen);
}

Offers CompositorOffers() {
  auto* display = static_cast<wl_display*>(Resource("wl_display"));
  if (display == nullptr) return {};
  // A registry of our own on a queue of our own: Qt's events stay in Qt's queues.
  wl_event_queue* queue = wl_display_create_queue(display);
  auto* wrapped = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
  wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapped), queue);
  wl_registry* registry = wl_display_get_registry(wrapped);
  QList<QByteArray> globals;
  wl_registry_add_listener(registry, &kListener, &globals);
  wl_display_roundtrip_queue(display, queue);
  wl_registry_destroy(registry);
  wl_proxy_wrapper_destroy(wrapped);
  wl_event_queue_destroy(queue);
  return OffersFrom(globals);
}

void TellFixedSize(QWindow* window, QSize size, bool apply) {
  QPlatformWindow* platform = window->handle();
  if (platform == nullptr || size.isEmpty()) return;
  // The compositor counts in the plugin's pixels, the title bar Qt draws included.
  const SizeLimits limits = FixedLimits(ToldSize(
      size, window->devicePixelRatio(), platform->devicePixelRatio(), platform->frameMargins()));
  if (ToldSeen()) {
    ToldSeen()({window, limits, apply});
    return;
  }
  auto* toplevel = static_cast<xdg_toplevel*>(Resource("xdg_toplevel", window));
  if (toplevel == nullptr) return;
  xdg_toplevel_set_min_size(toplevel, limits.min.width(), limits.min.height());
  xdg_toplevel_set_max_size(toplevel, limits.max.width(), limits.max.height());
  // The size is state of the surface, held from its next commit. Qt commits the surface as soon
  // as it has told its own limits; committed again now, ours hold before any frame shows the
  // window with Qt's.
  if (apply) {
    if (auto* surface = static_cast<wl_surface*>(Resource("surface", window))) {
      wl_surface_commit(surface);
    }
  }
}

}  // namespace bulls::wayland
