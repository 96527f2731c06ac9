/*
 * Starts the Qt application, runs the program's startup, then runs the event loop.
 */
#include "app/startup.h"

#include <QApplication>
#include <QMessageBox>
#include <exception>

int main(int argc, char **argv) {
    QApplication application(argc, argv);
    startTolvex();
    return QApplication::exec();
}
