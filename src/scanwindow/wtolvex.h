#pragma once

#include "app/settinglimits.h"
#include "model/runsettings.h"
#include "platform/activatedwindow.h"
#include "platform/arrays.h"
#include "platform/imageview.h"
#include "platform/longoperation.h"

#include <QImage>
#include <QMainWindow>
#include <QString>
#include <array>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class NumberField;
class ProgressBars;

// Image kinds of a recognition run; also the index of each kind's selection rectangle.
enum ProcessKind : int {
    ProcessCentre = 1,
    ProcessEdge = 2,
    ProcessSegments = 3,
    ProcessPreview = 4,
};

constexpr int PreviewSize = 400;
constexpr int ThumbnailSize = 150;

// The main window, and the record of the whole scan: the inputs of the guided steps, the trace
// of the latest image with its height grid, the height calibration, the run's counters and the
// recognition settings of every image kind. Other windows read and write it directly.
template <typename Window> class WindowRegistry;

class wTolvex : public ActivatedWindow<QMainWindow> {
    Q_OBJECT
  public:
    static wTolvex *instance();
    static constexpr bool visibleWhenCreated = true;

    // Inputs chosen in the workflow (an empty path is "none").
    QString ImageFolder;
    QImage CentrePic;
    QImage EdgePic;
    QString OutputLocation;
    int TotalSegments = 0;
    QString CentreImage;
    int CentreOrientation = 1; // the centre picture's EXIF orientation, read when it was chosen
    QString EdgeImage;
    int EdgeOrientation = 1; // the edge picture's, read when it was chosen
    // How every segment photograph must read; an empty shape without a centre picture.
    PictureShape centreShape() const {
        return {CentrePic.width(), CentrePic.height(), CentreOrientation};
    }

    // Run state. Cancelled is UserCancelled() under the window's name (platform/longoperation.h).
    StopFlag Cancelled;
    int StartTime = 0;
    bool ComputerControlled = false;
    QImage ThePicture;
    int Process = 0;
    bool statusWindowPlaced = false; // by the first activation

    // Trace of the latest image and the height grid.
    std::vector<QImage> AnimatedPreview = std::vector<QImage>(1);
    int TotalHeights = 0;
    int HeightGrid = 0;
    int Gap = 0;
    double SingleGap = 0.0;
    std::vector<double> Line = std::vector<double>(1);
    QImage BigBuffer;

    // Height calibration.
    bool GetHeight = false;
    std::vector<int> LineTop = std::vector<int>(1);
    double ObjectHeight = 0.0;
    std::vector<int> LineTopX = std::vector<int>(1);
    float Shift = 0.0f;
    int TopMark = 0;
    // The last height trace found the centre area lit across: its markers are no line.
    bool CentreLitAcross = false;

    // The model building run.
    double Segments = 0.0;
    int TheCurrentFrame = 0;

    // Recognition settings. The selected area of each image kind 1 to 4, as fractions of the
    // picture (0 to 1); the area-selection window holds the one it shows in canvas pixels.
    std::vector<float> StartX = std::vector<float>(5);
    std::vector<float> StartY = std::vector<float>(5);
    std::vector<float> FinishX = std::vector<float>(5);
    std::vector<float> FinishY = std::vector<float>(5);
    Color CentreColour = 0;
    Color EdgeColour = 0;
    Color ImageColour = 0;
    Color TraceColour = 0;
    bool RedRecog = false;
    bool GreenRecog = false;
    bool BlueRecog = false;
    int CentreColourRange = 0;
    int EdgeColourRange = 0;
    int SegmentsColourRange = 0;
    int CentreGapValue = 0;
    int EdgeGapValue = 0;
    int SegmentsGapValue = 0;
    int EdgeSmoothing = 0;
    int CentreSmoothing = 0;
    int SegmentsSmoothing = 0;

    // The recognition settings of one image kind, with the channel switches shared by all: kind
    // 1 the centre values, kind 2 the edge values, any other kind the segment values.
    RecognitionSettings settingsOfKind(int kind) const;
    // The field that holds one recognition value of an image kind, numbered as above.
    int &recognitionValue(int kind, SettingPair pair);
    int recognitionValue(int kind, SettingPair pair) const;

    // Which of the fields above hold the recognition settings of one image kind, numbered as
    // for settingsOfKind: the one table of them. The values are indexed by SettingPair.
    struct KindFields {
        Color wTolvex::*laserColour;
        std::array<int wTolvex::*, 3> values;
        int wTolvex::*of(SettingPair pair) const { return values[static_cast<std::size_t>(pair)]; }
    };
    static const KindFields &fieldsOfKind(int kind);

    // What a trace of one image kind reads, as the settings stand now.
    TraceSettings traceSettingsOf(int kind) const;
    // Everything a run reads, as the settings stand now; Start takes it once and passes it on.
    RunSettings runSettings() const;

    // Controls, in creation order.
    QGroupBox *GroupBox4 = nullptr; // "Progress": the run's two bars
    QGroupBox *GroupBox3 = nullptr; // "Create Model": the six numbered steps
    QGroupBox *GroupBox2 = nullptr; // "Line Recognition": Calibrate and its help
    QGroupBox *GroupBox1 = nullptr; // "Output Specifications": segments, degrees, vertical
    QPushButton *pbFolder = nullptr;
    QProgressBar *ProgTotal = nullptr;
    QProgressBar *ProgFile = nullptr;
    QPushButton *pbCentre = nullptr;
    QPushButton *pbEdge = nullptr;
    NumberField *efCalDistance = nullptr;
    QLabel *StaticText1 = nullptr;
    QLabel *stCentre = nullptr;
    QLabel *stUnit = nullptr;
    NumberField *efSegments = nullptr;
    NumberField *efVertical = nullptr;
    QLabel *StaticText3 = nullptr;
    QPushButton *pbScan = nullptr;
    QLabel *StaticText4 = nullptr;
    QPushButton *pbStart = nullptr;
    QLabel *st1 = nullptr;
    QLabel *st3 = nullptr;
    QLabel *st4 = nullptr;
    QLabel *st6 = nullptr;
    QPushButton *pbHeight = nullptr;
    QLabel *StaticText6 = nullptr;
    QLabel *st2 = nullptr;
    NumberField *efHeight = nullptr;
    QPushButton *BevelButton1 = nullptr; // "?" beside Segments: what the count means
    QPushButton *BevelButton3 = nullptr; // "?" beside Vertical Segments
    QPushButton *pbOutput = nullptr;
    QLabel *st5 = nullptr;
    QLabel *stOutput = nullptr;
    QCheckBox *cbIncomplete = nullptr;
    NumberField *efDegrees = nullptr;
    QLabel *stDegrees = nullptr;
    QCheckBox *cbLathe = nullptr;
    QPushButton *BevelButton2 = nullptr; // "?" beside Calibrate

    // Guided workflow.
    void pbCentre_Action();
    void pbHeight_Action();
    void pbEdge_Action();
    void pbFolder_Action();
    void pbOutput_Action();
    void pbScan_Action();
    void Activate() override;

    // Run driver.
    void pbStart_Action();

    // Settings rules.
    void efCalDistance_TextChange();
    void efSegments_TextChange();
    void efVertical_TextChange();
    void efHeight_TextChange();
    void efDegrees_TextChange();
    void cbIncomplete_Action();
    void cbLathe_Action();
    void BevelButton1_Action();
    void BevelButton2_Action();
    void BevelButton3_Action();
    void showHelp(const QString &text);
    void ChangeFigures();

    // The progress bars of long work: this window's total and file bars and the area-selection
    // window's file bar. A run, Start, the calibrations and the test scan end with reset().
    ProgressBars progressBars() const;

    // Line tracing and calibration. The forms without settings read them as they stand. A trace
    // tells how many of its rows were lit nearly across: such an area gives no line.
    LitRows FindLine(int frame, int process);
    // The traced copy (BigBuffer) is made for every trace, or, within a model run, only
    // while the area-selection window shows it: the run empties it at its end, and the
    // thumbnail is made from the picture and the dots alike.
    enum class TracedCopy { Always, WhenShown };
    LitRows FindLine(int frame, const TraceSettings &settings,
                     TracedCopy copy = TracedCopy::Always);
    // The run's grid: on the centre picture, whatever was traced last.
    void FindHeightGrid();
    void FindHeightGrid(const RunSettings &run);
    void CentreCalibrate();
    // The centre line on the rows the segment area samples on the centre picture.
    void NewCentreCalib();
    void NewCentreCalib(const RunSettings &run);
    // False when no scale could be taken from the edge image (the user has been told).
    bool EdgeCalibrate();
    bool EdgeCalibrate(const RunSettings &run);

    // The model building run (model/modelrun.h), shown in the windows. Cancelled tells a
    // cancelled run; otherwise the outcome says whether the model was written, or not (the user
    // has been told why: a photograph that cannot be used, no surface, a file that could not be
    // written).
    enum class RunOutcome { Written, Failed };
    RunOutcome CreateModel();
    RunOutcome CreateModel(const RunSettings &run);
    void AnimateEdge();
    void EmptyMemory();

  protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

  private:
    template <typename> friend class WindowRegistry;
    wTolvex();
    void CreateControls();
    void bindHandlers();
    // Enables step `next` (2 to 6), makes it the Default button and bolds its number only.
    void stepAdvance(int next);
    // Steps 1 and 3: the centre or edge photograph, then its area selection.
    void takeCalibrationPicture(int kind);
    // Opens the area-selection window on one image kind and loads its previews.
    void openAreaSelection(int kind);
    // The grid of `divisions` on a picture `pictureHeight` rows high.
    void layGrid(int divisions, int pictureHeight);
    // The change handler of both length fields (object height, edge distance), which are saved.
    void lengthChanged(QLineEdit *field);
};
