// The program's start: the command line answered, the application object made, the splash window
// first, as the window whose closing ends the program, then the game window, hidden until "далее".
#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

class QApplication;
class QWidget;

namespace bulls {

// The style a player named for the game, or nothing: -style NAME or -style=NAME (also with two
// dashes) on the command line as main got it, before Qt takes its own options out, else
// QT_STYLE_OVERRIDE. The command line wins, as in Qt.
QString StyleNamedByPlayer(int argc, const char* const* argv, const QByteArray& style_override);

// Whether the application can open a display: DISPLAY, WAYLAND_DISPLAY or a platform named by
// QT_QPA_PLATFORM or -platform NAME. One that is named but cannot be opened is found out while
// the application object is made.
bool DisplayToOpen(int argc, const char* const* argv);

// Whether the command line asks only for an answer on the terminal: -h, -?, --help, --help-all,
// -v or --version (--help=... and --version=... too, which the parser refuses), before a "--".
bool AsksForTheCommandLineOnly(int argc, const char* const* argv);

// The application object, in Fusion, the style the fixed layouts were drawn for, whatever style
// the desktop's theme proposes, and in the desktop's colours. A style the player named, and Qt
// has, wins: that is their choice.
//
// The class is chosen from the command line first, as Qt's own programs choose theirs: when it
// asks only for help or the version, or there is no display to open, the application is made on
// the offscreen platform, for the command line alone, and no window system is asked for
// anything (a -platform option is taken out of the arguments then). It is a QApplication even
// so, because only a widget application takes Qt's own options (-platform, -reverse, -style ...)
// out of the arguments and lists them under --help-all. Otherwise it opens the display; when
// that cannot be done, the program says so in one line and ends with exit code 1 (Qt would
// abort).
std::unique_ptr<QApplication> MakeApplication(int& argc, char** argv);

// Needs the application object, and comes before StartUp: answers --help and --version (and an
// unknown option, or -style with no name) on the command line as Qt programs do, and ends the
// program then. Qt's own options (-style, -platform ...) have been taken by the application
// object already. With no display to open it ends the program in any case, saying so in one
// line, with exit code 1.
void AnswerCommandLine();

// Needs the application object; puts the game's accessibility in place, sets Form2 and Form1 and
// shows the splash window. The caller then runs the message loop, which ends when the splash
// window is closed.
void StartUp();

// From now on the program ends when `window` is closed, and only then: hiding it, or closing
// any other window, does not end it.
void EndWhenClosed(QWidget* window);

// Deletes both windows; for the end of main and for tests that start up more than once.
void ShutDown();

}  // namespace bulls
