#pragma once

#include "platform/framepaint.h"
#include "scanwindow/wstatus.h"

#include <QLabel>
#include <QStringList>

// Every text put up in the Status window while it lives, in order: the stage texts and the time
// remaining, each as it is given to the label to be painted (a text already shown is not put up
// again).
class StatusTextRecorder {
  public:
    StatusTextRecorder() {
        wStatus *status = wStatus::instance();
        status->setStage("");
        status->setTimeRemaining("");
        watchRepaintRequests([this, status](QWidget *widget) {
            if (widget == status->stStatus)
                stages.push_back(status->stStatus->text());
            else if (widget == status->TempCounter)
                timesRemaining.push_back(status->TempCounter->text());
        });
    }
    ~StatusTextRecorder() { watchRepaintRequests({}); }
    StatusTextRecorder(const StatusTextRecorder &) = delete;
    StatusTextRecorder &operator=(const StatusTextRecorder &) = delete;

    QStringList stages;
    QStringList timesRemaining;
};

// True when the label shows `text` whole, wrapped as the label wraps it: nothing cut off at its
// edge.
inline bool readWhole(const QLabel *label, const QString &text) {
    const QRect room = label->contentsRect();
    const QRect needed = label->fontMetrics().boundingRect(QRect(0, 0, room.width(), 1000),
                                                           Qt::AlignLeft | Qt::TextWordWrap, text);
    return needed.width() <= room.width() && needed.height() <= room.height();
}
