#pragma once

#include <QWidget>

class QGroupBox;
class QLabel;

// A small window beside the main window that shows what a long operation is doing: the stage,
// the time remaining and the thumbnail of the last traced image.
template <typename Window> class WindowRegistry;

class wStatus : public QWidget {
    Q_OBJECT
  public:
    static wStatus *instance();
    static constexpr bool visibleWhenCreated = true;

    QGroupBox *GroupBox2 = nullptr; // the stage and the time remaining, left of the thumbnail
    QWidget *Canvas1 = nullptr;
    QLabel *stStatus = nullptr;
    QLabel *TempCounter = nullptr;

    // Stands the window 20 pixels right of the main window, tops aligned, and shows it.
    void placeBesideMainWindow();

    // Writes a text and has it painted at a pump of the event loop, at the next screen frame; a
    // text already shown is not painted again.
    void setStage(const QString &text);
    void setTimeRemaining(const QString &text);

  signals:
    // Each stage text as it is written, also one already shown: the stage a run has reached.
    void stageWritten(const QString &text);

  protected:
    void closeEvent(QCloseEvent *event) override;

  private:
    template <typename> friend class WindowRegistry;
    friend class StatusCanvas;
    wStatus();
};
