/*
 * Gathers Qt's messages while a DisplayWatch lives and decides their fate. The constructor makes
 * one heap record and puts a message handler in place; the handler stores each message both as an
 * item to replay and as text to search. A fatal message ends the process there, with the gathered
 * text turned into one line on stderr; otherwise the destructor restores the earlier handler,
 * replays or drops the items and frees the record. The handler finds the record through a single
 * file-wide pointer, so two watches must not overlap.
 */
#include <QMessageLogContext>
#include <QRegularExpression>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "displayfailure_p.h"

namespace bulls {

namespace {

struct Held {
  QtMsgType type;
  // A copy, since the context's pointer need not outlive the handler's call.
  QByteArray category;
  QString message;
};

struct Watch {
  QtMessageHandler previous = nullptr;
  QString program;
  std::vector<Held> held;
  QString said;
  bool command_line_only = false;
};

Watch* watch = nullptr;

[[noreturn]] void CannotOpen() {
  const QString what =
      WhatCouldNotOpen(watch->said, qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY"));
  std::fprintf(stderr, "%s: cannot open %s\n", qPrintable(watch->program), qPrintable(what));
  std::fflush(stderr);
  // No abort, so no core file; nothing is left worth cleaning up.
  std::_Exit(EXIT_FAILURE);
}

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  // Fatal text is not added to what is searched: the plugin names must come from messages before
  // it.
  if (type == QtFatalMsg) CannotOpen();
  watch->held.push_back({type, QByteArray(context.category), message});
  watch->said += message + u'\n';
}

}  // namespace

DisplayWatch::DisplayWatch(const QString& program, bool command_line_only) {
  watch = new Watch;
  watch->program = program;
  watch->command_line_only = command_line_only;
  watch->previous = qInstallMessageHandler(Hold);
}

DisplayWatch::~DisplayWatch() {
  // Must come before the replay and the delete, or a new message would reach Hold while the list
  // is being walked or after it is freed.
  qInstallMessageHandler(watch->previous);
  if (!watch->command_line_only) {
    for (const Held& h : watch->held) {
      const QMessageLogContext context(nullptr, 0, nullptr, h.category.constData());
      watch->previous(h.type, context, h.message);
    }
  }
  delete watch;
  watch = nullptr;
}

QString WhatCouldNotOpen(const QString& qt_said, const QByteArray& x_display,
                         const QByteArray& wayland_display) {
  static const QRegularExpression plugin(
      QStringLiteral("Could not (find|load) the Qt platform plugin \"([^\"]*)\""));
  QStringList tried;
  QStringList missing;
  for (auto it = plugin.globalMatch(qt_said); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    (m.captured(1) == u"find" ? missing : tried) << m.captured(2);
  }
  // A plugin that connected and failed later is named as a platform, not as a display.
  const bool x_unreachable = qt_said.contains(u"could not connect to display");
  const bool wayland_unreachable = qt_said.contains(u"Failed to create wl_display");
  QStringList what;
  for (const QString& name : std::as_const(tried)) {
    if ((name == u"xcb" && !x_unreachable) ||
        (name.startsWith(u"wayland") && !wayland_unreachable)) {
      what << QStringLiteral("the platform \"%1\"").arg(name);
    } else if (name == u"xcb") {
      // Tried after another as Qt's fallback, an X display nobody named is no news.
      if (!x_display.isEmpty()) {
        what << QStringLiteral("the display ") + QString::fromLocal8Bit(x_display);
      } else if (tried.size() == 1) {
        // With DISPLAY empty, xcb alone gives this text; wayland and xcb both unreachable give
        // just the Wayland display.
        what << QStringLiteral("an X display (DISPLAY is not set)");
      }
    } else if (name.startsWith(u"wayland")) {
      // libwayland's own default when WAYLAND_DISPLAY is not set.
      const QByteArray socket = wayland_display.isEmpty() ? "wayland-0" : wayland_display;
      what << QStringLiteral("the Wayland display ") + QString::fromLocal8Bit(socket);
    } else {
      what << QStringLiteral("the platform \"%1\"").arg(name);
    }
  }
  for (const QString& name : std::as_const(missing)) {
    what << QStringLiteral("the platform \"%1\" (Qt has no plugin of that name)").arg(name);
  }
  // Names such as "wayland" and "wayland-egl" can yield the same socket text, which should be said
  // once.
  what.removeDuplicates();
  return what.isEmpty() ? QStringLiteral("a display") : what.join(QStringLiteral(", nor "));
}

}  // namespace bulls
