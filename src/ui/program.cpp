/*
 * Supplies the program's title and its icon, loaded from the embedded resources.
 */
#include "ui/program.h"

namespace bulls {

QString ApplicationTitle() {
  return QStringLiteral("Tovilark. Быки и коровы");
}

QIcon ProgramIcon() {
  return QIcon(QStringLiteral(":/assets/bulls-and-cows.ico"));
}

}  // namespace bulls
