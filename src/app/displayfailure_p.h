// A display that cannot be opened. Qt then ends the program through qFatal, which aborts (exit
// 134, a core file where they are kept) after a paragraph of advice about reinstalling. While the
// application object is made, what Qt says is held back instead; if no platform starts, the
// program says in one line what could not be opened and ends with exit code 1.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace bulls {

// Lives while the application object is made. `program` names the program in the one line. For
// the game, what Qt said meanwhile goes on to the handler before once the application object
// exists. For the command line alone (made on offscreen) Qt's remarks would bury the answer and
// are dropped.
class DisplayWatch {
 public:
  DisplayWatch(const QString& program, bool command_line_only);
  ~DisplayWatch();
  DisplayWatch(const DisplayWatch&) = delete;
  DisplayWatch& operator=(const DisplayWatch&) = delete;
};

// What could not be opened, from Qt's words about the platform plugins it tried and the display
// names that those plugins read. Qt 6.4 and 6.8 word them alike: 'Could not load the Qt platform
// plugin "xcb" ...', 'Could not find the Qt platform plugin "nosuch" ...', and before them 'could
// not connect to display :99' or 'Failed to create wl_display (...)'.
QString WhatCouldNotOpen(const QString& qt_said, const QByteArray& x_display,
                         const QByteArray& wayland_display);

}  // namespace bulls
