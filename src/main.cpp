#include <QApplication>
#include <memory>

#include "ui/banner/startup.h"

int main(int argc, char* argv[]) {
  const std::unique_ptr<QApplication> app = MakeApplication(argc, argv);
  AnswerCommandLine();
  StartUp();
  const int code = QApplication::exec();
  ShutDown();
  return code;
}
