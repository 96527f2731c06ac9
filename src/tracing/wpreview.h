#pragma once

#include "platform/activatedwindow.h"

#include <QDialog>
#include <QImage>

class CanvasControl;
class NumberField;
class QComboBox;
class QGroupBox;
class QLabel;
class QPainter;
class QPushButton;

// The preview window: the traced centre image with the height markers the user picks as the
// object's top and bottom; the chosen pair gives the rotation axis. It also carries the
// full-size picture that the area-selection window works on.
template <typename Window> class WindowRegistry;

class wPreview : public ActivatedWindow<QDialog> {
    Q_OBJECT
  public:
    static wPreview *instance();
    static constexpr bool visibleWhenCreated = false;

    QImage ThePicture;
    bool titleChosen = false; // by the first activation
    int PixelShift = 0;       // x of the bottom marker less x of the top marker
    int BottomMark = 0;       // axis x at the bottom edge of the traced picture

    // Controls, in creation order.
    QGroupBox *GroupBox2 = nullptr; // below the canvas: the markers, the height and the buttons
    CanvasControl *Canvas1 = nullptr;
    QPushButton *pbScan = nullptr;
    QPushButton *pbSelectImage = nullptr;
    QPushButton *pbOK = nullptr;
    QLabel *stTop = nullptr;
    QComboBox *pmTop = nullptr;
    QLabel *stBottom = nullptr;
    QComboBox *pmBottom = nullptr;
    QLabel *stHeight = nullptr;
    NumberField *efHeight = nullptr;
    QLabel *StaticText4 = nullptr;

    void Canvas1_Paint(QPainter &g);
    void pbOK_Action();
    void pmTop_Change();
    void pmBottom_Change();
    void efHeight_TextChange();
    void Activate() override;

    // The line finder's new markers: both lists get the rows "1" to `count` without running
    // their handlers, then the bottom selects its last row and the top its first, which do.
    void fillMarkerLists(int count);

  protected:
    void closeEvent(QCloseEvent *event) override;
    // Escape is the cancel key; OK is the only way out.
    void reject() override {}

  private:
    template <typename> friend class WindowRegistry;
    wPreview();
    void CreateControls();
    void bindHandlers();
    // Recomputes the axis from the chosen markers (height mode) and repaints the canvas. The
    // axis is taken at once, not at the next paint, so OK always leaves the axis of the
    // markers on show, also while the window is hidden.
    void refreshCanvas();
    void takeAxis();

    QWidget *content_ = nullptr;
};
