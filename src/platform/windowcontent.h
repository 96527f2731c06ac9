#pragma once

#include <QSize>

class QWidget;

// Gives a top-level window a fixed-size content area laid out in window coordinates and, on
// request, the program's menus above it (so Quit is in reach from every window the user may be
// left with). Returns the content widget on which the controls are placed.
QWidget *installWindowContent(QWidget *window, QSize contentSize, bool withMenuBar);
