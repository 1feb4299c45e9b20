// The locale and the clock the texts are read in: each test function starts in the C locale
// (hours as HH:mm:ss, a point for decimals) with the real clock, and leaves them so however it
// ends, whatever locale or clock it set. Held from init() to cleanup().
#pragma once

#include <QLocale>

#include "text/texts.h"

namespace testsupport {

class LocaleAndClock {
 public:
  LocaleAndClock() { QLocale::setDefault(QLocale::c()); }
  ~LocaleAndClock() {
    QLocale::setDefault(QLocale::c());
    bulls::SetClock({});
  }
  LocaleAndClock(const LocaleAndClock&) = delete;
  LocaleAndClock& operator=(const LocaleAndClock&) = delete;
};

}  // namespace testsupport
