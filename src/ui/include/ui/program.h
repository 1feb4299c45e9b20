// What the desktop knows the program by, which both windows show too.
#pragma once

#include <QIcon>
#include <QString>

namespace bulls {

// "Tovilark. Быки и коровы": the name the desktop lists the running program under.
QString ApplicationTitle();

// The program's own icon.
QIcon ProgramIcon();

}  // namespace bulls
