/*
 * Maps the design family to its look-alike through Qt's substitution table; DesignFont does this
 * on each call, so its callers need no set-up of their own.
 */
#include "layout/fonts.h"

#include <QFont>
#include <QString>
#include <QStringList>

namespace bulls {

namespace {

constexpr char kLookAlike[] = "Liberation Sans";

}  // namespace

void UseDesignFonts() {
  if (!QFont::substitutes(QString::fromLatin1(kDesignFamily))
           .contains(QString::fromLatin1(kLookAlike))) {
    QFont::insertSubstitution(QString::fromLatin1(kDesignFamily), QString::fromLatin1(kLookAlike));
  }
}

QFont DesignFont(int point_size) {
  UseDesignFonts();
  return QFont(QString::fromLatin1(kDesignFamily), point_size);
}

}  // namespace bulls
