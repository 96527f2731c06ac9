#pragma once

#include <QWidget>
#include <functional>

class QPainter;

// A drawing surface that reports its mouse events in its own pixels and leaves its painting to
// the window that owns it. A press whose handler returns true is followed by that press's drag
// steps (which may lie outside the control) and its release; pointer movements without a button
// are reported too.
class CanvasControl : public QWidget {
    Q_OBJECT
  public:
    explicit CanvasControl(QWidget *parent = nullptr);

    std::function<void(QPainter &)> onPaint;
    std::function<bool(int, int)> onMouseDown;
    std::function<void(int, int)> onMouseDrag;
    std::function<void(int, int)> onMouseUp;
    std::function<void(int, int)> onMouseMove;

  protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

  private:
    bool tracking_ = false; // the current press asked for its drag steps and release
};
