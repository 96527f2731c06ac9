/*
 * Gives a window one fixed-size content widget under an optional menu bar, with no margins or
 * spacing, so the window is just the menu bar plus the content.
 */
#include "platform/windowcontent.h"

#include <QMenuBar>
#include <QVBoxLayout>
#include <QWidget>

QWidget *installWindowContent(QWidget *window, QSize contentSize, QMenuBar *menuBar) {
    auto *layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // SetFixedSize makes the window take the layout's size and not be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    if (menuBar != nullptr)
        layout->setMenuBar(menuBar);
    auto *content = new QWidget(window);
    content->setObjectName("content");
    content->setFixedSize(contentSize);
    layout->addWidget(content);
    return content;
}
