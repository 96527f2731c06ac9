#include "areaselect/wareaselect.h"

#include "areaselect/previewmaking.h"
#include "model/runplan.h"
#include "model/segmentphotographs.h"
#include "platform/arrays.h"
#include "platform/doubletoint.h"
#include "platform/imageloader.h"
#include "platform/longoperation.h"
#include "platform/numberfield.h"
#include "platform/numbertext.h"
#include "platform/progressbars.h"
#include "platform/yield.h"
#include "scanwindow/wtolvex.h"
#include "tracing/wpreview.h"

#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QSlider>

#include <algorithm>

namespace {

// More preview slots than any folder could fill would only exhaust memory.
constexpr int MaximumPreviews = 100000;

QString loadingText(const QString &path) { return "Loading image " + QFileInfo(path).fileName(); }

} // namespace

void wAreaSelect::LoadPreviews() {
    if (Process < ProcessCentre || Process > ProcessPreview)
        return;
    LongOperation work(this);
    if (!work.acquired())
        return;
    // The copy kept for undoing a zoom belongs to the previews being replaced.
    LastPicture = QImage();
    LastPictureSlot = 0;
    wTolvex *main = wTolvex::instance();

    if (Process != ProcessSegments) {
        Slider1->setMaximum(1);
        SmallPreviews.assign(2, QImage());
        Slider1->setValue(1);
        Slider1->setVisible(false);
        wPreview *preview = wPreview::instance();
        if (Process != ProcessPreview) {
            const QString file = Process == ProcessCentre ? main->CentreImage : main->EdgeImage;
            TempCounter->setText(loadingText(file));
            preview->ThePicture = file.isEmpty() ? QImage() : loadPicture(file);
        }
        if (!preview->ThePicture.isNull())
            SmallPreviews.set(1, previewOf(preview->ThePicture));
    } else {
        // A count below 1 loads nothing; the slider still offers its one position.
        const int count = toInteger(readSegmentCount(main->efSegments->text().toStdString()));
        const int positions = std::clamp(count, 1, MaximumPreviews);
        Slider1->setMaximum(positions);
        // Nothing of an earlier loading stays: a file that does not open shows no image rather
        // than another image's preview.
        SmallPreviews.assign(static_cast<std::size_t>(positions) + 1, QImage());
        Slider1->setValue(1);
        Slider1->setVisible(true);
        if (main->ImageFolder.isEmpty())
            return;
        // The photographs the run will take, in its order: position i shows its image i.
        Filenames.assign(1, QString());
        const SegmentFiles listed = segmentFiles(
            main->ImageFolder, {main->CentreImage, main->EdgeImage, main->OutputLocation});
        for (QString &path : photographFiles(listed.files, positions))
            Filenames.push_back(std::move(path));
        // The previews are counted on this window's bar alone, which shows meanwhile.
        ProgressBars bars(nullptr, ProgFile);
        ProgFile->setVisible(true);
        bars.startFile(positions);
        const int toLoad = std::min(count, positions);
        const PictureShape centre = main->centreShape();
        previewsTried_ = 0;
        for (int j = 1; j <= toLoad; ++j) {
            if (UserCancelled())
                break;
            bars.setFile(j);
            if (j <= ubound(Filenames)) {
                const QString &path = Filenames[static_cast<std::size_t>(j)];
                TempCounter->setText(loadingText(path));
                // Read at preview size only, and not into the shared picture: that one holds
                // the full-size photograph a zoom made while the loading goes on.
                SmallPreviews.keepFromFile(static_cast<std::size_t>(j), path, centre);
            }
            previewsTried_ = j;
            yieldToEvents();
        }
    }
    TempCounter->setText("");
    ProgFile->setVisible(false);
    DrawCanvas();
}
