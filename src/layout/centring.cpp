/*
 * Centres a window in the part of its screen that panels leave free, or does nothing without a
 * screen.
 */
#include "layout/centring.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace bulls {

void CentreOnScreen(QWidget* window) {
  QScreen* screen =
      window->screen() != nullptr ? window->screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  window->move(area.center() - window->rect().center());
}

}  // namespace bulls
