/*
 * Turns a scheme's colour list into a palette and swaps it with the application's, which the
 * destructor puts back.
 */
#include "support/schemes.h"

#include <QApplication>
#include <QColor>
#include <QString>
#include <QStringList>

namespace uitest {

QPalette PaletteOf(const Scheme& scheme) {
  const QStringList colours = QString::fromLatin1(scheme.colours).split(QLatin1Char(' '));
  QPalette palette;
  // Counts colours apart from roles: NoRole has none in the list, so indexing by role would shift
  // the later ones.
  int next = 0;
  for (int role = QPalette::WindowText; role <= QPalette::PlaceholderText; ++role) {
    if (role == QPalette::NoRole) continue;
    palette.setColor(QPalette::ColorRole(role), QColor(colours.at(next++)));
  }
  return palette;
}

SchemeInForce::SchemeInForce(const QPalette& palette) : saved_(QApplication::palette()) {
  QApplication::setPalette(palette);
}

SchemeInForce::~SchemeInForce() {
  QApplication::setPalette(saved_);
}

}  // namespace uitest
