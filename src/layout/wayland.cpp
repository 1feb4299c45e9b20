#include <qpa/qplatformnativeinterface.h>
#include <qpa/qplatformwindow.h>
#include <wayland-client.h>

#include <QByteArray>
#include <QGuiApplication>
#include <QPointer>
#include <QWindow>
#include <cstring>
#include <map>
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

// GNOME's own protocol, gtk_shell1 version 1, the part the windows use: a gtk_surface1 for a
// wl_surface, made modal. wayland-protocols does not carry it; the requests are these, in this
// order, and their events (the shell's capabilities, the surface's configure) are not listened
// to.
extern const wl_interface kGtkSurface;
const wl_interface* const kGetGtkSurfaceTypes[] = {&kGtkSurface, &wl_surface_interface};
const wl_interface* const kOneNull[] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
const wl_interface* const kBellTypes[] = {&kGtkSurface};
const wl_message kGtkShellRequests[] = {
    {"get_gtk_surface", "no", const_cast<const wl_interface**>(kGetGtkSurfaceTypes)},
    {"set_startup_id", "?s", const_cast<const wl_interface**>(kOneNull)},
    {"system_bell", "?o", const_cast<const wl_interface**>(kBellTypes)},
};
const wl_message kGtkShellEvents[] = {
    {"capabilities", "u", const_cast<const wl_interface**>(kOneNull)}};
const wl_interface kGtkShell = {"gtk_shell1", 1, 3, kGtkShellRequests, 1, kGtkShellEvents};
constexpr uint32_t kGetGtkSurface = 0;
const wl_message kGtkSurfaceRequests[] = {
    {"set_dbus_properties", "?s?s?s?s?s?s", const_cast<const wl_interface**>(kOneNull)},
    {"set_modal", "", nullptr},
    {"unset_modal", "", nullptr},
    {"present", "u", const_cast<const wl_interface**>(kOneNull)},
};
const wl_message kGtkSurfaceEvents[] = {
    {"configure", "a", const_cast<const wl_interface**>(kOneNull)}};
const wl_interface kGtkSurface = {"gtk_surface1", 1, 4, kGtkSurfaceRequests, 1, kGtkSurfaceEvents};
constexpr uint32_t kSetModal = 1;
constexpr uint32_t kUnsetModal = 2;

void GtkShellGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface,
                    uint32_t) {
  if (std::strcmp(interface, "gtk_shell1") != 0) return;
  auto* shell = static_cast<wl_proxy*>(wl_registry_bind(registry, name, &kGtkShell, 1));
  // Its events, none of which the windows wait for, go where Qt's go, not to the queue of the
  // round trip that found it.
  wl_proxy_set_queue(shell, nullptr);
  *static_cast<wl_proxy**>(data) = shell;
}

constexpr wl_registry_listener kGtkShellListener = {GtkShellGlobal, GlobalRemoved};

// Hands the compositor's globals to `listener`, with `data`, through a registry of our own on a
// queue of our own, so that Qt's events stay in Qt's queues; false off Wayland.
bool ReadGlobals(const wl_registry_listener* listener, void* data) {
  auto* display = static_cast<wl_display*>(Resource("wl_display"));
  if (display == nullptr) return false;
  wl_event_queue* queue = wl_display_create_queue(display);
  auto* wrapped = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
  wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapped), queue);
  wl_registry* registry = wl_display_get_registry(wrapped);
  wl_registry_add_listener(registry, listener, data);
  wl_display_roundtrip_queue(display, queue);
  wl_registry_destroy(registry);
  wl_proxy_wrapper_destroy(wrapped);
  wl_event_queue_destroy(queue);
  return true;
}

// The compositor's gtk_shell1, bound once; null where there is none.
wl_proxy* GtkShell() {
  static wl_proxy* const shell = [] {
    wl_proxy* bound = nullptr;
    ReadGlobals(&kGtkShellListener, &bound);
    return bound;
  }();
  return shell;
}

// The gtk_surface1 made for a window's wl_surface (one each: mutter ends a client that asks for
// a second), and the toplevel last told modal.
struct GtkSurface {
  wl_proxy* gtk_surface = nullptr;
  void* surface = nullptr;
  void* toplevel = nullptr;
};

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
  QList<QByteArray> globals;
  if (!ReadGlobals(&kListener, &globals)) return {};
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

void TellModal(QWindow* window) {
  static std::map<QWindow*, GtkSurface> told;
  if (window->handle() == nullptr) return;
  wl_proxy* shell = GtkShell();
  void* surface = Resource("surface", window);
  void* toplevel = Resource("xdg_toplevel", window);
  if (shell == nullptr || surface == nullptr || toplevel == nullptr) return;
  const bool known = told.count(window) != 0;
  GtkSurface& own = told[window];
  if (!known) {
    QObject::connect(window, &QObject::destroyed, [window] {
      auto it = told.find(window);
      if (it == told.end()) return;
      if (it->second.gtk_surface != nullptr) wl_proxy_destroy(it->second.gtk_surface);
      told.erase(it);
    });
  }
  if (own.toplevel == toplevel && own.surface == surface) return;
  if (own.surface != surface) {
    if (own.gtk_surface != nullptr) wl_proxy_destroy(own.gtk_surface);
    own.gtk_surface = wl_proxy_marshal_constructor(shell, kGetGtkSurface, &kGtkSurface, nullptr,
                                                   static_cast<wl_surface*>(surface));
  } else {
    // The same surface with a new toplevel: mutter takes set_modal only after unset_modal.
    wl_proxy_marshal(own.gtk_surface, kUnsetModal);
  }
  wl_proxy_marshal(own.gtk_surface, kSetModal);
  own.surface = surface;
  own.toplevel = toplevel;
}

}  // namespace bulls::wayland
