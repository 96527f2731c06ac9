/*
 * Drives the main window's six setup steps the way a user would: it queues answers in scripted
 * dialogs, clicks the step buttons and checks which steps are enabled and which is the Default.
 * The fixture closes every top-level window and runs deferred deletes, so each test gets fresh
 * singletons from instance(). Helpers build pictures, non-pictures and numbered segment folders in
 * a temporary directory. Each step helper queues a file or folder, clicks, then closes any setup
 * window and shows the main window again. Further tests cover the segment-folder count rules,
 * refusals of Set Height on short centre images, and how the status window is placed and
 * repainted.
 */
#include "app/app.h"
#include "app/menubar1.h"
#include "app/settinglimits.h"
#include "areaselect/wareaselect.h"
#include "model/imagepass.h"
#include "platform/longoperation.h"
#include "platform/numberfield.h"
#include "scanwindow/stagetexts.h"
#include "scanwindow/wstatus.h"
#include "scanwindow/wtolvex.h"
#include "support/eventloop.h"
#include "support/kindvalues.h"
#include "support/scripteddialogs.h"
#include "support/statustexts.h"
#include "tracing/wpreview.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Each test starts from a freshly built main window, as the program has it after start-up.
class Workflow : public ::testing::Test {
  protected:
    // Holds the queued file and folder answers the next dialogs take, and records every message
    // shown. The tests treat an empty queue as a cancelled dialog.
    ScriptedDialogs dialogs;
    // Every picture, folder and output path a test makes lives here and goes when the fixture is
    // destroyed.
    QTemporaryDir dir;
    wTolvex *main = nullptr;

    void SetUp() override {
        // Closing alone leaves windows waiting for deferred deletion. Sending DeferredDelete
        // destroys them, so the instance() calls below build new windows.
        for (QWidget *w : QApplication::topLevelWidgets())
            w->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        main = wTolvex::instance();
    }

    // A uniform dark picture of the given size. Its format follows the file suffix, and the EXPECT
    // reports a failed save.
    QString picture(const char *name, QSize size = QSize(60, 40)) const {
        QImage image(size, QImage::Format_RGB32);
        image.fill(QColor(10, 10, 10));
        const QString path = dir.filePath(name);
        EXPECT_TRUE(image.save(path));
        return path;
    }

    // A file of plain text, so a picture suffix on its name does not make it readable as a
    // picture.
    QString textFile(const char *name) const {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("no picture here");
        return path;
    }

    // A folder of `files` small pictures, plus the extras that must not count.
    QString segmentFolder(const char *name, int files, bool withSubFolderAndDotFile = false) {
        // Pictures are named img000.png, img001.png, …: arg(i, 3, 10, '0') pads the number to
        // three digits, so i = 5 gives img005.png.
        QDir(dir.path()).mkdir(name);
        const QString folder = dir.filePath(name);
        for (int i = 0; i < files; ++i) {
            QImage image(8, 8, QImage::Format_RGB32);
            image.fill(Qt::black);
            image.save(QString("%1/img%2.png").arg(folder).arg(i, 3, 10, QChar('0')));
        }
        // An empty sub folder and an empty hidden .png, neither of which may count as a segment
        // image.
        if (withSubFolderAndDotFile) {
            QDir(folder).mkdir("sub");
            QFile dot(folder + "/.hidden.png");
            dot.open(QIODevice::WriteOnly);
        }
        return folder;
    }

    // Closes the area selection if a step opened it and shows the main window again, so the next
    // click finds it as a user would.
    void closeSetUpWindows() {
        if (wAreaSelect *area = wAreaSelect::instance(); area->isVisible())
            area->close();
        main->show();
    }

    // The enabled steps (1..6), the one Default button and the one bold number.
    struct StepState {
        // How many step buttons are enabled, counted from step 1.
        int enabledUpTo;
        // The 1-based step whose button is the Default, or 0 when none is.
        int next;
        bool operator==(const StepState &) const = default;
    };
    // Counts enabled buttons from the top, then checks that all the rest are disabled. It also
    // checks that each step number is bold exactly when its button is the Default, and that there
    // is exactly one of each. For example, {6, 2} means all six steps are enabled and Set Height
    // is next.
    StepState steps() const {
        const QPushButton *buttons[] = {main->pbCentre, main->pbHeight, main->pbEdge,
                                        main->pbFolder, main->pbOutput, main->pbStart};
        const QLabel *numbers[] = {main->st1, main->st2, main->st3,
                                   main->st4, main->st5, main->st6};
        int enabled = 0;
        while (enabled < 6 && buttons[enabled]->isEnabled())
            ++enabled;
        for (int i = enabled; i < 6; ++i)
            EXPECT_FALSE(buttons[i]->isEnabled()) << "step buttons enable from the top";
        int next = 0, defaults = 0, bolds = 0;
        for (int i = 0; i < 6; ++i) {
            if (buttons[i]->isDefault()) {
                next = i + 1;
                ++defaults;
            }
            if (numbers[i]->font().bold())
                ++bolds;
            EXPECT_EQ(numbers[i]->font().bold(), buttons[i]->isDefault()) << "step " << i + 1;
        }
        EXPECT_EQ(defaults, 1);
        EXPECT_EQ(bolds, 1);
        return {enabled, next};
    }

    // Queues the file for the Centre dialog before the click, so the dialog opened by the click
    // takes it.
    void centre(const QString &file) {
        dialogs.files.push_back(file);
        main->pbCentre->click();
        closeSetUpWindows();
    }
    void edge(const QString &file) {
        dialogs.files.push_back(file);
        main->pbEdge->click();
        closeSetUpWindows();
    }
    // Set Height opens the preview window rather than the area selection, so that window is the
    // one closed here.
    void setHeight() {
        main->pbHeight->click();
        wPreview::instance()->close();
        main->show();
    }
    void folder(const QString &path) {
        dialogs.folders.push_back(path);
        main->pbFolder->click();
        closeSetUpWindows();
    }
    // Queues the save path. Nothing else opens, so no window needs closing.
    void output(const QString &path) {
        dialogs.files.push_back(path);
        main->pbOutput->click();
    }
};

// Each successful step enables the following one and makes it the Default, from {1, 1} to {6, 6}.
TEST_F(Workflow, EachSuccessEnablesTheNextStepAndMakesItTheDefault) {
    EXPECT_EQ(steps(), (StepState{1, 1}));
    centre(picture("centre.png"));
    EXPECT_EQ(steps(), (StepState{2, 2}));
    setHeight();
    EXPECT_EQ(steps(), (StepState{3, 3}));
    // The plain centre picture holds no line; what the preview window says about that is the
    // preview window's own business.
    dialogs.messages.clear();
    edge(picture("edge.png"));
    EXPECT_EQ(steps(), (StepState{4, 4}));
    folder(segmentFolder("segments", 24));
    EXPECT_EQ(steps(), (StepState{5, 5}));
    output(dir.filePath("model.obj"));
    EXPECT_EQ(steps(), (StepState{6, 6}));
    // The save dialog is expected to offer "scanned object.obj" as the name.
    EXPECT_EQ(dialogs.suggestedNames, QStringList{"scanned object.obj"});
    EXPECT_EQ(main->stOutput->text(), "model.obj");
    EXPECT_EQ(dialogs.messages, QStringList{});

    // A repeated earlier step moves the next step back; what was chosen later stays.
    centre(picture("centre2.png"));
    EXPECT_EQ(steps(), (StepState{6, 2}));
    EXPECT_EQ(main->EdgeImage, dir.filePath("edge.png"));
    EXPECT_EQ(main->ImageFolder, dir.filePath("segments"));
    EXPECT_EQ(main->OutputLocation, dir.filePath("model.obj"));

    // Skipping Set Height and going on with the edge leaves only step 4 as the Default.
    edge(picture("edge2.png"));
    EXPECT_EQ(steps(), (StepState{6, 4}));

    // Calibrate changes no step state.
    main->pbScan->click();
    closeSetUpWindows();
    EXPECT_EQ(steps(), (StepState{6, 4}));
}

struct PictureCase {
    const char *what;
    int answer; // 0 cancel, 1 not a picture, 2 a picture
    // Whether the new choice replaces the earlier picture and moves the Default.
    bool advances;
    // The message expected after each of the two clicks, or nullptr for none.
    const char *message;
};

class CalibrationPicture : public Workflow, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(CalibrationPicture, CancelAndNonPicturesKeepTheEarlierChoice) {
    const PictureCase &c = GetParam();
    centre(picture("first.png", QSize(30, 20)));
    setHeight();
    edge(picture("edge-first.png", QSize(31, 21)));
    dialogs.messages.clear();
    const StepState before = steps();
    // Centre and edge get the same answer, so the message is expected once per button.
    for (bool isEdge : {false, true}) {
        // For answer 0 nothing is queued, so the dialog cancels.
        if (c.answer == 1)
            dialogs.files.push_back(textFile("notes.jpg"));
        else if (c.answer == 2)
            dialogs.files.push_back(picture("second.png", QSize(50, 40)));
        (isEdge ? main->pbEdge : main->pbCentre)->click();
        closeSetUpWindows();
        const QString &file = isEdge ? main->EdgeImage : main->CentreImage;
        const QImage &pic = isEdge ? main->EdgePic : main->CentrePic;
        // A taken picture replaces the file and image and makes the step after it the Default: 2
        // after Centre, 4 after Edge.
        if (c.advances) {
            EXPECT_EQ(file, dir.filePath("second.png"));
            EXPECT_EQ(pic.size(), QSize(50, 40));
            EXPECT_EQ(steps().next, isEdge ? 4 : 2);
        } else {
            EXPECT_EQ(file, dir.filePath(isEdge ? "edge-first.png" : "first.png"));
            EXPECT_EQ(pic.size(), isEdge ? QSize(31, 21) : QSize(30, 20));
            EXPECT_EQ(steps(), before);
        }
        // Cancelled is expected to stay false even after a cancelled dialog.
        EXPECT_FALSE(main->Cancelled);
    }
    const QStringList expected = c.message ? QStringList{c.message, c.message} : QStringList{};
    EXPECT_EQ(dialogs.messages, expected);
}

// Cases are named by index, since their descriptions hold spaces.
INSTANTIATE_TEST_SUITE_P(Outcomes, CalibrationPicture,
                         ::testing::Values(PictureCase{"cancel", 0, false, nullptr},
                                           PictureCase{
                                               "not a picture", 1, false,
                                               "This file is named or made like a picture, "
                                               "but cannot be read as one: it is damaged or "
                                               "in a format Tolvex does not read. Save it as "
                                               "JPEG or PNG."},
                                           PictureCase{"picture", 2, true, nullptr}),
                         [](const auto &info) { return std::to_string(info.index); });

// Choosing a centre picture opens the area selection in ProcessCentre and shows it.
TEST_F(Workflow, APictureOpensTheAreaSelectionInItsKind) {
    dialogs.files.push_back(picture("centre.png"));
    main->pbCentre->click();
    wAreaSelect *area = wAreaSelect::instance();
    EXPECT_EQ(area->Process, ProcessCentre);
    EXPECT_TRUE(area->isVisible());
    closeSetUpWindows();
}

// What lies in the folder besides its pictures img000.png, img001.png, ...
enum class Extras {
    None,
    SubFolderAndDotFile,
    NoPictures,        // Thumbs.db, desktop.ini, notes.txt
    Gap,               // img005.png deleted
    CalibrationImages, // the centre and edge images, chosen from the folder
    CopyBesideOne,     // "img005 copy.png" beside img005.png
    GapMadeUp,         // img005.png deleted, the series one longer
    FarApart,          // only img1.png and img<segments>.png
    PartOfATurn,       // Incomplete Scan ticked
    CentreInside,      // the centre image chosen from inside the numbering: img012.png
};

struct FolderCase {
    const char *name;
    const char *segmentsText;
    int files;
    Extras extras;
    // When set, the one message expected; then the folder is refused, ImageFolder stays empty and
    // step 4 stays the Default.
    const char *refusal; // nothing when the folder is taken
};

class SegmentFolder : public Workflow, public ::testing::WithParamInterface<FolderCase> {};

// Only pictures count as images, and not the calibration pictures: the count is the run's.
TEST_P(SegmentFolder, TheFolderMustHoldAsManyImagesAsTheSegmentCount) {
    const FolderCase &c = GetParam();
    // Files in this folder are img000.png onward, as many as the case asks for.
    const QString path = segmentFolder("seg", c.files, c.extras == Extras::SubFolderAndDotFile);
    if (c.extras == Extras::NoPictures) {
        QFile thumbs(path + "/Thumbs.db");
        ASSERT_TRUE(thumbs.open(QIODevice::WriteOnly));
        // A binary file whose name is not a picture's, so it must not count as an image.
        thumbs.write(QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));
        thumbs.close();
        QFile ini(path + "/desktop.ini");
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[.ShellClassInfo]\n");
        ini.close();
        QFile::rename(textFile("notes.txt"), path + "/notes.txt");
    }
    if (c.extras == Extras::Gap || c.extras == Extras::GapMadeUp) {
        ASSERT_TRUE(QFile::remove(path + "/img005.png"));
    }
    if (c.extras == Extras::CopyBesideOne) {
        ASSERT_TRUE(QFile::copy(path + "/img005.png", path + "/img005 copy.png"));
    }
    if (c.extras == Extras::FarApart) {
        ASSERT_TRUE(QFile::copy(picture("f.png"), path + "/img1.png"));
        ASSERT_TRUE(
            QFile::copy(picture("f.png"), path + QString("/img%1.png").arg(c.segmentsText)));
    }
    // With the centre and edge chosen from img000.png and img001.png, 25 files count as 23 segment
    // images.
    const bool inFolder = c.extras == Extras::CalibrationImages;
    centre(inFolder                           ? path + "/img000.png"
           : c.extras == Extras::CentreInside ? path + "/img012.png"
                                              : picture("c.png"));
    setHeight();
    edge(inFolder ? path + "/img001.png" : picture("e.png"));
    // setChecked and setText set the scan shape directly, before the folder is chosen.
    main->cbIncomplete->setChecked(c.extras == Extras::PartOfATurn);
    main->efSegments->setText(c.segmentsText);
    // Messages from the calibration steps are cleared, so only the folder's own message is
    // checked.
    dialogs.messages.clear();
    folder(path);
    if (!c.refusal) {
        EXPECT_EQ(main->ImageFolder, path);
        EXPECT_EQ(steps(), (StepState{5, 5}));
        EXPECT_TRUE(dialogs.messages.isEmpty());
    } else {
        EXPECT_TRUE(main->ImageFolder.isEmpty());
        EXPECT_EQ(steps(), (StepState{4, 4}));
        EXPECT_EQ(dialogs.messages, QStringList{c.refusal});
    }
}

// Appended by string-literal concatenation to each refusal that advises adding photographs or
// changing Segments.
#define ADVICE                                                                                     \
    "\nEvery photograph stands for its own angle, so none can be left out: put the missing "       \
    "photographs in the folder, or set Segments to the number of photographs taken."

// TheMostSegments: only img1.png and img3600.png exist, so the folder holds 2. The message names
// the first three missing (img2 to img4), and 3600 − 2 − 3 = 3595 more. MoreThanOneTurn: 36 files
// pass the 24 + 1 a full turn may take. ACentreImageFromInsideTheNumbering: 26 files minus
// img012.png leave 25, accepted as 24 plus the one at 360 degrees. Zero and empty Segments text
// are both refused as fewer than 1 segment.
INSTANTIATE_TEST_SUITE_P(
    Counts, SegmentFolder,
    ::testing::Values(
        FolderCase{"Enough", "24", 24, Extras::None, nullptr},
        FolderCase{"OneShort", "24", 23, Extras::SubFolderAndDotFile,
                   "Segments asks for 24 photographs, one for each step of the turntable, but "
                   "the folder of segment images holds 23 photographs." ADVICE},
        FolderCase{"OneOver", "24", 25, Extras::None, nullptr},
        FolderCase{"NoPicturesAreNoImages", "24", 23, Extras::NoPictures,
                   "Segments asks for 24 photographs, one for each step of the turntable, but "
                   "the folder of segment images holds 23 photographs." ADVICE},
        FolderCase{
            "AGapIsNamed", "24", 24, Extras::Gap,
            "Segments asks for 24 photographs, one for each step of the turntable, but "
            "the folder of segment images holds 23 photographs. Missing: img005.png." ADVICE},
        FolderCase{"CalibrationImagesAreNoSegments", "24", 25, Extras::CalibrationImages,
                   "Segments asks for 24 photographs, one for each step of the turntable, but "
                   "the folder of segment images holds 23 photographs." ADVICE},
        FolderCase{"CalibrationImagesLeftOut", "23", 25, Extras::CalibrationImages, nullptr},
        // As many photographs as Segments asks for, yet a copy or a gap among them.
        FolderCase{"ACopyIsNamed", "24", 24, Extras::CopyBesideOne,
                   "The segment photographs are numbered like img000.png, but one of the first 24 "
                   "in the folder does not follow that numbering. Named otherwise: img005 "
                   "copy.png.\nEach file the run takes stands for an angle of its own, so a copy "
                   "beside a photograph would put every later photograph at the wrong angle: "
                   "remove copies from the folder of segment images, and give no two photographs "
                   "the same number."},
        FolderCase{"AGapMadeUpIsNamed", "24", 25, Extras::GapMadeUp,
                   "Segments asks for 24 photographs, one for each step of the turntable, but the "
                   "numbers of the first 24 in the folder of segment images skip one, which would "
                   "put every later photograph at the angle of the one before it. Missing: "
                   "img005.png.\nEvery photograph stands for its own angle, so none can be left "
                   "out: put the missing photographs in the folder. If a number was skipped when "
                   "the photographs were taken, rename them so that their numbers follow one "
                   "another."},
        // The missing names a message shows, however many the count leaves out.
        FolderCase{"TheMostSegments", "3600", 0, Extras::FarApart,
                   "Segments asks for 3600 photographs, one for each step of the turntable, but "
                   "the folder of segment images holds 2 photographs. Missing from the numbered "
                   "names: img2.png, img3.png, img4.png and 3595 more." ADVICE},
        // Past the most segments one run may build, as Start refuses it.
        FolderCase{"TwentyMillion", "20000000", 0, Extras::FarApart,
                   "A model can have at most 3600 segments."},
        FolderCase{"AThousandMillion", "1000000000", 0, Extras::FarApart,
                   "A model can have at most 3600 segments."},
        // A full turn takes one photograph more at most, at 360 degrees again.
        FolderCase{"MoreThanOneTurn", "24", 36, Extras::None,
                   "Segments asks for 24 photographs, one for each step of the turntable, but the "
                   "folder of segment images holds 36 photographs numbered like img000.png: more "
                   "than one turn of 24 (a full turn takes one more at most, at 360 degrees "
                   "again).\nSet Segments to the number of photographs of one turn, or move the "
                   "photographs past one turn out of the folder. To take the first 24 as part of a "
                   "turn, tick Incomplete Scan and set Degrees/Segment to the turntable's step "
                   "between two photographs."},
        FolderCase{"MoreThanOneTurnTakenAsPartOfATurn", "24", 36, Extras::PartOfATurn, nullptr},
        FolderCase{"ACentreImageFromInsideTheNumbering", "24", 26, Extras::CentreInside, nullptr},
        FolderCase{"Zero", "0", 3, Extras::None, "You must have at least 1 segment."},
        FolderCase{"Empty", "", 3, Extras::None, "You must have at least 1 segment."}),
    [](const auto &info) { return std::string(info.param.name); });

// Enabling the button directly skips steps 1 to 4. The accepted folder writes its count to the
// status window and opens the area selection in ProcessSegments.
TEST_F(Workflow, AGoodFolderWritesTheImageCountIntoTheStatusWindow) {
    main->pbFolder->setEnabled(true);
    main->efSegments->setText("4");
    dialogs.folders.push_back(segmentFolder("four", 4));
    main->pbFolder->click();
    EXPECT_EQ(wStatus::instance()->stStatus->text(), "4 Images");
    EXPECT_EQ(wAreaSelect::instance()->Process, ProcessSegments);
    closeSetUpWindows();
}

TEST_F(Workflow, ACancelledFolderOrSaveDialogKeepsTheEarlierChoice) {
    main->pbFolder->setEnabled(true);
    main->pbOutput->setEnabled(true);
    const QString good = segmentFolder("good", 24);
    folder(good);
    // No folder is queued, so the dialog cancels and the earlier folder stays.
    main->pbFolder->click(); // nothing queued: cancelled
    EXPECT_EQ(main->ImageFolder, good);

    output(dir.filePath("first.obj"));
    main->pbOutput->click(); // cancelled
    EXPECT_EQ(main->OutputLocation, dir.filePath("first.obj"));
    EXPECT_EQ(main->stOutput->text(), "first.obj");
}

// Set Height with no centre picture shows one message, leaves GetHeight false, opens no preview
// window and keeps step 1 the Default.
TEST_F(Workflow, SetHeightIsRefusedWithoutACentrePicture) {
    main->pbHeight->setEnabled(true);
    main->pbHeight->click();
    EXPECT_EQ(dialogs.messages.size(), 1);
    EXPECT_FALSE(main->GetHeight);
    EXPECT_FALSE(wPreview::instance()->isVisible());
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(steps().next, 1);
}

TEST_F(Workflow, SetHeightTracesInHeightModeAndOpensThePreviewWindow) {
    centre(picture("centre.png"));
    main->efHeight->setText("0.35");
    // Left to show that the click clears a stop request before the trace starts.
    LongOperation::requestStop(); // a stale press, left over from an earlier trace
    main->pbHeight->click();
    wPreview *preview = wPreview::instance();
    EXPECT_TRUE(main->GetHeight);
    EXPECT_FALSE(main->Cancelled);
    EXPECT_FALSE(UserCancelled()) << "a stale cancel key press is cleared before the trace";
    EXPECT_FALSE(main->isVisible());
    EXPECT_TRUE(preview->isVisible());
    // The preview window's own efHeight starts with the main window's height text.
    EXPECT_EQ(preview->findChild<QLineEdit *>("efHeight")->text(), "0.35");
    for (const char *name : {"stTop", "stBottom", "stHeight", "efHeight", "pmTop", "pmBottom"})
        EXPECT_TRUE(preview->findChild<QWidget *>(name)->isEnabled()) << name;
    EXPECT_FALSE(preview->findChild<QPushButton *>("pbSelectImage")->isEnabled());
    EXPECT_EQ(wStatus::instance()->stStatus->text(), "");
    EXPECT_EQ(steps(), (StepState{3, 3}));
    preview->close();
}

// A centre image too short for a top and a bottom on different rows (the trace never searches
// row 0) is told once, plainly, and changes nothing: no trace, no preview window, the markers and
// the height as they were. From 3 rows the trace marks the line's two ends on rows 1 and 2.
struct ShortCentreCase {
    const char *name;
    int rows;
    const char *says; // nullptr: the height is set on the traced line
};

class SetHeightOnAShortCentre : public Workflow,
                                public ::testing::WithParamInterface<ShortCentreCase> {};

// A red column at x = 30 on a dark picture gives the trace a line on every row. LineTop, LineTopX,
// TotalHeights and ObjectHeight are set to known values first, so a refusal can be seen to leave
// them as they were.
TEST_P(SetHeightOnAShortCentre, IsRefusedWithOneMessageBelowThreeRows) {
    const ShortCentreCase &c = GetParam();
    QImage image(60, c.rows, QImage::Format_RGB32);
    image.fill(QColor(10, 10, 10));
    for (int y = 0; y < c.rows; ++y)
        image.setPixel(30, y, qRgb(255, 0, 0));
    const QString file = dir.filePath("short centre.png");
    ASSERT_TRUE(image.save(file));
    centre(file);
    main->CentreColour = 0xFF0000;
    setKindValues(*main, ProcessCentre, {40, 5, 0});
    main->RedRecog = true;
    main->GreenRecog = false;
    main->BlueRecog = false;
    // The selection spans 0 to 1 on both axes.
    main->StartX[ProcessCentre] = main->StartY[ProcessCentre] = 0.0f;
    main->FinishX[ProcessCentre] = main->FinishY[ProcessCentre] = 1.0f;
    main->LineTop = {0, 7, 9};
    main->LineTopX = {0, 11, 13};
    main->TotalHeights = 2;
    main->ObjectHeight = 2;
    dialogs.messages.clear();

    main->pbHeight->click();

    wPreview *preview = wPreview::instance();
    if (!c.says) {
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("|").toStdString();
        // With 3 rows the traced line ends on rows 1 and 2, and ObjectHeight becomes 1.0 once the
        // preview window is closed.
        EXPECT_EQ(main->LineTop, (std::vector<int>{0, 1, 2}));
        EXPECT_EQ(main->TotalHeights, 2);
        EXPECT_TRUE(preview->isVisible());
        preview->close();
        EXPECT_DOUBLE_EQ(main->ObjectHeight, 1.0);
        return;
    }
    EXPECT_EQ(dialogs.messages, QStringList{c.says});
    EXPECT_FALSE(preview->isVisible());
    EXPECT_TRUE(main->isVisible());
    EXPECT_FALSE(main->GetHeight);
    EXPECT_EQ(main->LineTop, (std::vector<int>{0, 7, 9}));
    EXPECT_EQ(main->LineTopX, (std::vector<int>{0, 11, 13}));
    EXPECT_EQ(main->TotalHeights, 2);
    EXPECT_DOUBLE_EQ(main->ObjectHeight, 2.0);
    // A refusal leaves step 2 the Default, as after a centre picture alone.
    EXPECT_EQ(steps(), (StepState{2, 2}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SetHeightOnAShortCentre,
    ::testing::Values(
        ShortCentreCase{"OneRow", 1,
                        "The centre image is too small to mark a top and a bottom: it is 1 pixel "
                        "tall, and a height needs a centre image at least 3 pixels tall. Open a "
                        "taller centre image (step 1), then set the height."},
        ShortCentreCase{"TwoRows", 2,
                        "The centre image is too small to mark a top and a bottom: it is 2 pixels "
                        "tall, and a height needs a centre image at least 3 pixels tall. Open a "
                        "taller centre image (step 1), then set the height."},
        ShortCentreCase{"ThreeRows", 3, nullptr}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(Workflow, TheStatusWindowStandsBesideTheMainWindowAndComesBackFreshAfterAClose) {
    main->move(120, 90);
    wStatus *status = wStatus::instance();
    status->move(700, 500);
    status->setStage("Complete");
    // The QPointer becomes null once the window is deleted. Still being set after close shows the
    // delete is only pending, so the window found next must be a new one.
    const QPointer<wStatus> closed(status);
    status->close();
    EXPECT_FALSE(status->isVisible());
    // Window > Status: a fresh window, 20 pixels right of the main window, tops aligned.
    App::instance()->MenuBar->item("WindowStatus")->trigger();
    wStatus *fresh = wStatus::instance();
    ASSERT_FALSE(closed.isNull()); // its deferred delete has not run: the old one is not reused
    EXPECT_NE(fresh, closed.data());
    EXPECT_TRUE(fresh->isVisible());
    EXPECT_EQ(fresh->stStatus->text(), "");
    // The new window sits the main window's frame width plus 20 pixels right of x = 120, level
    // with its top at y = 90.
    EXPECT_EQ(fresh->pos(), QPoint(120 + main->frameGeometry().width() + 20, 90));
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
  public:
    // The counter watches through an event filter and does not own the widget.
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int paints = 0;

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        // Returns the base result, so no event is filtered out; paints are only counted.
        return QObject::eventFilter(watched, event);
    }
};

// A run writes its stage for every ring and its time remaining for every photograph: a text
// the label already shows is not painted again, a new one is painted once, at the next screen
// frame.
TEST_F(Workflow, TheStatusTextsArePaintedOnlyWhenTheyChange) {
    wStatus *status = wStatus::instance();
    QApplication::processEvents();
    for (QLabel *label : {status->stStatus, status->TempCounter}) {
        // Processing events after each write lets any paint the change schedules happen before the
        // count is read.
        const auto write = [&](const QString &text) {
            if (label == status->stStatus)
                status->setStage(text);
            else
                status->setTimeRemaining(text);
            QApplication::processEvents();
        };
        write("Building 3D model");
        untilPaintsDone();
        // The counter starts after the first text's paints have finished, so only paints from
        // later writes count.
        PaintCounter counter(label);
        write("Building 3D model");
        write("Building 3D model");
        // Writing the text the label already shows, twice, must cause no paint.
        EXPECT_EQ(counter.paints, 0) << label->objectName().toStdString();
        write("Image 2 of 3");
        EXPECT_EQ(label->text(), "Image 2 of 3");
        untilPaintsDone();
        // One new text gives exactly one paint for the label.
        EXPECT_EQ(counter.paints, 1) << label->objectName().toStdString();
    }
}

// Every stage text the steps and the run write is read whole: none is cut off at the edge of
// the status text. The longest the run can write is here; what a run writes is recorded in
// modeltrace_test.
TEST_F(Workflow, EveryStageTextFitsTheStatusWindow) {
    // Every fixed stage text is checked, plus the image count and image status texts at
    // maximumRunSegments, the longest the run can write.
    const QLabel *stage = wStatus::instance()->stStatus;
    // The longest counts are those of the most segments a run may build.
    std::vector<std::string> texts(stageTexts.begin(), stageTexts.end());
    texts.push_back(imageCountText(maximumRunSegments));
    texts.push_back(imageStatusText(3600, maximumRunSegments));
    for (const std::string &text : texts)
        EXPECT_TRUE(readWhole(stage, QString::fromStdString(text))) << text;
}

} // namespace
