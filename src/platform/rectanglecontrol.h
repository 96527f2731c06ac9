#pragma once

#include <QColor>
#include <QFrame>
#include <functional>

// A filled rectangle with a one-pixel black border that reports a press on it.
class RectangleControl : public QFrame {
    Q_OBJECT
  public:
    explicit RectangleControl(QWidget *parent = nullptr);

    void setFillColor(const QColor &colour);
    QColor fillColor() const;

    // The press position in the control's own pixels; the result asks for nothing further.
    std::function<bool(int, int)> onMouseDown;

  protected:
    void mousePressEvent(QMouseEvent *event) override;
};
