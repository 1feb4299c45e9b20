/*
 * Supplies the program's title, desktop id and icon from fixed literals, keeping no state.
 */
#include "ui/program.h"

namespace bulls {

QString ApplicationTitle() {
  return QStringLiteral("Tovilark. Быки и коровы");
}

QString DesktopEntryId() {
  return QStringLiteral("example.tovilark.BullsAndCows");
}

QIcon ProgramIcon() {
  // The ":/" prefix reads Qt's resource system, not the disk.
  return QIcon(QStringLiteral(":/assets/bulls-and-cows.ico"));
}

}  // namespace bulls
