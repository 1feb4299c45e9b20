// The program's start: the splash window first, as the window whose closing ends the program,
// then the game window, hidden until "далее".
#pragma once

#include <QIcon>
#include <QString>

class QWidget;

// "Tovilark. Быки и коровы": the name the desktop lists the running program under.
QString ApplicationTitle();

// The program's own icon, which both windows show too.
QIcon ProgramIcon();

// Needs the application object; sets Form2 and Form1 and shows the splash window. The caller
// then runs the message loop, which ends when the splash window is closed.
void StartUp();

// From now on the program ends when `window` is closed, and only then: hiding it, or closing
// any other window, does not end it.
void EndWhenClosed(QWidget* window);

// Deletes both windows; for the end of main and for tests that start up more than once.
void ShutDown();
