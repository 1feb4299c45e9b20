/*
 * Builds the application object, runs its event loop, and deletes the windows before that object
 * goes.
 */
#include <QApplication>
#include <memory>

#include "app/startup.h"

int main(int argc, char* argv[]) {
  const std::unique_ptr<QApplication> app = bulls::MakeApplication(argc, argv);
  bulls::AnswerCommandLine();
  bulls::StartUp();
  const int code = QApplication::exec();
  bulls::ShutDown();
  return code;
}
