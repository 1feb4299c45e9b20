#include <QApplication>

#include "ui/banner/startup.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  StartUp();
  const int code = QApplication::exec();
  ShutDown();
  return code;
}
