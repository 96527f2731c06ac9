#pragma once

#include <QSize>

class QMenuBar;
class QWidget;

// Gives a top-level window a fixed-size content area laid out in window coordinates, below
// `menuBar` when one is given. Returns the content widget on which the controls are placed.
QWidget *installWindowContent(QWidget *window, QSize contentSize, QMenuBar *menuBar);
