// What the desktop knows the program by, which both windows show too.
#pragma once

#include <QIcon>
#include <QString>

namespace bulls {

// "Tovilark. Быки и коровы": the name the desktop lists the running program under.
QString ApplicationTitle();

// "example.tovilark.BullsAndCows": the desktop entry's file name, which is the Wayland app id,
// and the X11 window class that the entry's StartupWMClass names.
QString DesktopEntryId();

// The program's own icon.
QIcon ProgramIcon();

}  // namespace bulls
