// Prints the text on the clipboard of the X display: what the real-window walks copied out of a
// message, so they can read what it says.

#include <QClipboard>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char **argv) {
    QGuiApplication app(argc, argv);
    std::fputs(QGuiApplication::clipboard()->text().toUtf8().constData(), stdout);
    return 0;
}
