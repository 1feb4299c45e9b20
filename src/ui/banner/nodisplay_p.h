// A display that cannot be opened. Qt then ends the program through qFatal, which aborts (exit
// 134, a core file where they are kept) after a paragraph of advice about reinstalling. While
// the application object is made, what Qt says is held back instead; if no platform starts, the
// program starts once more on the offscreen platform, so that --help and --version are still
// answered, and then says in one line what could not be opened.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <string>
#include <vector>

namespace bulls {

// Lives while the application object is made. `restart` is the command line to start again
// with: main's arguments as they came, less the -platform option that failed. For the game, what
// Qt said meanwhile goes on to the handler before once the application object exists. For the
// command line alone (made on offscreen, in a terminal with no display or in the second start)
// Qt's remarks would bury the one line and are dropped, and a failure there is told at once.
class DisplayWatch {
 public:
  DisplayWatch(std::vector<std::string> restart, bool command_line_only);
  ~DisplayWatch();
  DisplayWatch(const DisplayWatch&) = delete;
  DisplayWatch& operator=(const DisplayWatch&) = delete;
};

// In the second start, what the first could not open ("the display :99"), taken out of the
// environment so that nothing started later inherits it; else empty.
QString TakeDisplayFailure();

// What could not be opened, from Qt's words about the platform plugins it tried and the display
// names that those plugins read. Qt 6.4 and 6.8 word them alike: 'Could not load the Qt platform
// plugin "xcb" ...', 'Could not find the Qt platform plugin "nosuch" ...', and before them 'could
// not connect to display :99' or 'Failed to create wl_display (...)'.
QString WhatCouldNotOpen(const QString& qt_said, const QByteArray& x_display,
                         const QByteArray& wayland_display);

}  // namespace bulls
