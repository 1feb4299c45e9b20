#include <qpa/qplatformnativeinterface.h>
#include <qpa/qplatformwindow.h>
#include <wayland-client.h>

#include <QByteArray>
#include <QGuiApplication>
#include <QWindow>
#include <cstring>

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
  auto* offers = static_cast<Offers*>(data);
  if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0) offers->title_bars = true;
  if (std::strcmp(interface, "gtk_shell1") == 0) offers->gtk_shell = true;
  if (std::strcmp(interface, "org_kde_plasma_shell") == 0) offers->plasma_shell = true;
}

void GlobalRemoved(void*, wl_registry*, uint32_t) {}

constexpr wl_registry_listener kListener = {Global, GlobalRemoved};

}  // namespace

Offers CompositorOffers() {
  Offers offers;
  auto* display = static_cast<wl_display*>(Resource("wl_display"));
  if (display == nullptr) return offers;
  // A registry of our own on a queue of our own: Qt's events stay in Qt's queues.
  wl_event_queue* queue = wl_display_create_queue(display);
  auto* wrapped = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
  wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapped), queue);
  wl_registry* registry = wl_display_get_registry(wrapped);
  wl_registry_add_listener(registry, &kListener, &offers);
  wl_display_roundtrip_queue(display, queue);
  wl_registry_destroy(registry);
  wl_proxy_wrapper_destroy(wrapped);
  wl_event_queue_destroy(queue);
  return offers;
}

void TellFixedSize(QWindow* window, QSize size, bool apply) {
  QPlatformWindow* platform = window->handle();
  if (platform == nullptr || size.isEmpty()) return;
  auto* toplevel = static_cast<xdg_toplevel*>(Resource("xdg_toplevel", window));
  if (toplevel == nullptr) return;
  // The compositor counts in the plugin's pixels: Qt's own scale (QT_SCALE_FACTOR) applied, as
  // Qt rounds it, the output's left to the buffer; the title bar Qt draws is the plugin's too.
  const qreal scale = window->devicePixelRatio() / platform->devicePixelRatio();
  const QMargins bar = platform->frameMargins();
  const QSize told = size * scale + QSize(bar.left() + bar.right(), bar.top() + bar.bottom());
  xdg_toplevel_set_min_size(toplevel, told.width(), told.height());
  xdg_toplevel_set_max_size(toplevel, told.width(), told.height());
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
