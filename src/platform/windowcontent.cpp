#include "platform/windowcontent.h"

#include "app/menubar1.h"

#include <QMenuBar>
#include <QVBoxLayout>
#include <QWidget>

QWidget *installWindowContent(QWidget *window, QSize contentSize, bool withMenuBar) {
    auto *layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    if (withMenuBar) {
        auto *bar = new QMenuBar(window);
        MenuBar1::instance()->attachTo(bar);
        layout->setMenuBar(bar);
    }
    auto *content = new QWidget(window);
    content->setObjectName("content");
    content->setFixedSize(contentSize);
    layout->addWidget(content);
    return content;
}
