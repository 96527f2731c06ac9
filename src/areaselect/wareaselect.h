#pragma once

#include "areaselect/canvasrect.h"
#include "areaselect/previewlist.h"
#include "areaselect/settingrules.h"
#include "platform/activatedwindow.h"
#include "platform/imageview.h"

#include <QDialog>
#include <QImage>
#include <QString>
#include <functional>
#include <vector>

class CanvasControl;
class LongOperation;
class NumberField;
class QFrame;
class QGroupBox;
class QLabel;
class QPainter;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSlider;
class RectangleControl;

// The area-selection and line-recognition set-up window: the analysed area, the zoom, the laser
// colour and the recognition settings of one image kind, with a live preview of the recognised
// line and a test trace of the whole image.
template <typename Window> class WindowRegistry;

class wAreaSelect : public ActivatedWindow<QDialog> {
    Q_OBJECT
  public:
    static wAreaSelect *instance();
    static constexpr bool visibleWhenCreated = false;

    // The 400 x 400 previews of the kind's images from index 1; the one at Slider1's value is
    // shown, and a zoom puts the zoomed view in its place.
    PreviewList SmallPreviews;
    // The kind's settings are on the sliders and its first stage entered; opening the window
    // for a kind clears it.
    bool kindShown = false;
    // The selection rectangle on the canvas, in canvas pixels (the main window keeps each
    // kind's area as fractions of the picture).
    int CanvasStartX = 0;
    int CanvasStartY = 0;
    int CanvasEndX = 0;
    int CanvasEndY = 0;
    // The pointer is within grabbing distance of that corner of the rectangle.
    bool TopLeftAnchor = false;
    bool BottomRightAnchor = false;
    bool TopRightAnchor = false;
    bool BottomLeftAnchor = false;
    int Process = 0;  // ProcessKind
    QImage CanvasPic; // the composed canvas picture
    int BitX = 0;     // the pointer over the canvas, within 0..399
    int BitY = 0;
    // Stage flags; at most one is set.
    bool SelectArea = false;   // 1: drag the area
    bool SelectPixel = false;  // 2: click to zoom
    bool SelectColour = false; // 3: click the laser colour
    // A copy of the shown preview taken when a zoom replaces it, and the preview it came from;
    // null again once it is put back.
    QImage LastPicture;
    int LastPictureSlot = 0;
    bool HasBeenSelected = false;
    std::vector<QString> Filenames = std::vector<QString>(1); // kind 3, from index 1
    Color LineColour = 0;
    QImage SpectralImage;  // the 50 x 50 sample under the zoom
    QImage SpectralCanvas; // the live recognition's work picture
    bool ComputerControlled = false;
    bool ColourRange = false; // stage 4: tune the recognition
    float LastBitX = 0.0f;    // the zoom centre on the canvas
    float LastBitY = 0.0f;
    int DownX = 0; // the pointer at the last press or drag step
    int DownY = 0;
    float PointX = 0.0f; // the zoom window's corner in image pixels
    float PointY = 0.0f;

    // Controls, in creation order.
    QGroupBox *GroupBox5 = nullptr; // the stage buttons: Select Area, zoom, Select Color
    QGroupBox *GroupBox4 = nullptr; // "Trace Display Colour"
    QGroupBox *GroupBox3 = nullptr; // "Instructions": what the stage asks for
    QGroupBox *GroupBox2 = nullptr; // "Recognition Settings": the three field-slider pairs
    CanvasControl *Canvas1 = nullptr;
    QSlider *Slider1 = nullptr;
    QProgressBar *ProgFile = nullptr;
    QLabel *TempCounter = nullptr;
    QPushButton *pbArea = nullptr;
    QLabel *StaticText2 = nullptr;
    NumberField *efRedRange = nullptr;
    QSlider *slRedRange = nullptr;
    QPushButton *pbColour = nullptr;
    QPushButton *pbZoom = nullptr;
    NumberField *efGap = nullptr;
    QLabel *StaticText3 = nullptr;
    QSlider *slGap = nullptr;
    QRadioButton *rbRed = nullptr;
    QRadioButton *rbGreen = nullptr;
    QRadioButton *rbBlue = nullptr;
    NumberField *efSmoothing = nullptr;
    QLabel *StaticText4 = nullptr;
    QSlider *slSmoothing = nullptr;
    QLabel *StaticText5 = nullptr;
    QPushButton *pbSelectImage = nullptr;
    QPushButton *pbScan = nullptr;
    QPushButton *pbClose = nullptr;
    RectangleControl *RectTrace = nullptr;
    QFrame *Separator1 = nullptr;
    QLabel *StaticText1 = nullptr;

    // Canvas and image slider.
    void Canvas1_MouseMove(int x, int y);
    void Canvas1_MouseUp(int x, int y);
    void Canvas1_MouseDrag(int x, int y);
    bool Canvas1_MouseDown(int x, int y);
    void Canvas1_Paint(QPainter &g);
    void Slider1_ValueChanged();

    // Stage buttons.
    void pbArea_Action();
    void pbColour_Action();
    void pbZoom_Action();
    void pbSelectImage_Action();
    void pbScan_Action();
    void pbClose_Action();

    // Recognition settings.
    void efRedRange_TextChange();
    void slRedRange_ValueChanged();
    void efGap_TextChange();
    void slGap_ValueChanged();
    void efSmoothing_TextChange();
    void slSmoothing_ValueChanged();
    void rbRed_Action();
    void rbGreen_Action();
    void rbBlue_Action();
    bool RectTrace_MouseDown(int x, int y);

    void Activate() override;
    // Loads the 400 x 400 previews of the images of the current kind.
    void LoadPreviews();
    // Composes CanvasPic from the shown preview and the stage's overlay and shows it.
    void DrawCanvas();
    // Replaces the shown preview by the 8x zoom around the zoom centre and takes the sample.
    // False when the image gives no picture (then the text below the canvas says why).
    bool LoadZoom();
    // Draws the live recognition of the sample into CanvasPic.
    void LineRec();
    void Initiate();

    // The line finder shows its traced picture (the main window's BigBuffer) on the canvas;
    // the canvas keeps showing it until the next composition.
    void showTrace();
    // Keeps a copy of the shown preview for restoring it after a zoom, after putting back the
    // copy of an earlier zoom still undone.
    void keepShownPreview();
    // Puts that copy back into the preview it was taken from, whichever the slider shows now.
    void restorePreview();

    // The preferences save that every settings change asks for.
    static inline std::function<void()> savePrefs;

  protected:
    void closeEvent(QCloseEvent *event) override;
    // Escape is the cancel key, not a way out of the window.
    void reject() override {}

  private:
    template <typename> friend class WindowRegistry;
    wAreaSelect();
    void CreateControls();
    void bindHandlers();

    // What moves the window from one set-up stage to another; each sets the stage flags, the
    // buttons, the image slider and the instruction.
    enum class StageChange {
        NoImage,           // a test-image window before its image is chosen
        Initiate,          // select the area
        AreaSelected,      // "Select" in stage 1
        BackToArea,        // "Select Area"
        ZoomButton,        // "Select Zoom"
        ColourButton,      // "Select Color"
        ZoomClickToColour, // a zoom click before any colour was picked
        ZoomClickToTuning, // a zoom click after a colour was picked
        ColourClick,
        AfterScan,
    };
    void enterStage(StageChange change);

    CanvasRect selection() const;
    void setSelection(const CanvasRect &rect);
    // The preview at a slider position; null where there is none.
    QImage previewAt(int position) const;
    // Below the canvas, why the photograph at `position` shows no preview.
    void tellWhyNoPreview(int position);
    // The file of the image shown (the kind's picture, or the slider's photograph); empty for a
    // test image or a position past the listed files.
    QString shownFile() const;
    // The message that the shown image gives no picture, naming its file and why.
    QString noPictureText() const;
    // Below the canvas, why the shown image's file gives no picture (deleted or damaged since
    // its preview was made).
    void tellWhyNoPicture();
    // The zoom window at (PointX, PointY) of `full` enlarged into the preview at `position`,
    // when the previews reach it.
    void showZoomWindow(const QImage &full, int position);
    // The same window copied 1:1 into a new sample.
    void takeSample(const QImage &full);
    void colourClick(int x, int y);
    void zoomClick(int x, int y);
    // A drag step of the tuning stage, by the pointer's movement in canvas pixels.
    void pan(int movedX, int movedY);
    void testScan(const LongOperation &work);

    // Done's way out: the main window again, and a fresh hidden instance for the next opening.
    static void returnToMainWindow();

    void fieldChanged(SettingPair pair);
    void sliderChanged(SettingPair pair);
    void channelChosen();
    void savePreferences();

    QWidget *content_ = nullptr;
    // What the canvas shows: the composition, or the line finder's traced picture.
    bool showingTrace_ = false;
    int previewsTried_ = 0;   // the positions whose photograph the loading has read so far
    bool tellingWhy_ = false; // the text below the canvas says why a preview is missing
    // Canvas pixels of the current drag not yet turned into a pan.
    int panCarryX_ = 0;
    int panCarryY_ = 0;
    // LastPicture was taken where no preview was loaded yet (the user works while the previews
    // load), so it is a blank: undoing the zoom leaves whatever preview the loading made since.
    bool lastPictureBlank_ = false;
};
