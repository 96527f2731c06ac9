#pragma once

#include "model/runplan.h"
#include "model/segmentphotographs.h"
#include "platform/picturefault.h"
#include "tracing/linefinder.h"
#include "tracing/rotationaxis.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <optional>

// Everything a run reads from the windows, taken once when Start is pressed: a field, switch,
// rectangle or colour changed while the run yields does not change the model it builds.
struct RunSettings {
    ScanSettings scan;              // segments, degrees, lathe, incomplete
    double realHeight = 0.0;        // the object's height in display units
    double calDistance = 0.0;       // edge line to axis in display units
    double objectHeightRows = 0.0;  // the object's height in image rows
    RotationAxis axis;              // from the height markers
    TraceSettings edge;             // the edge image's trace
    TraceSettings segments;         // every segment image's trace
    QSize centreSize;               // the grid and the centre line are laid out on it
    int centreOrientation = 1;      // its EXIF orientation: every photograph must be read so
    QImage edgePicture;             // none: the scale stays as it is
    QString folder;                 // none: nothing is traced
    QString output;                 // none: nothing is written
    QString centreImage, edgeImage; // the calibration files, no segment photographs
    double unitMultiply = 0.0;      // metres per display unit
    // What Start's check saw of the photographs; none when the run was started without one.
    std::optional<PhotographStamps> checkedPhotographs;

    // How every segment photograph must read; an empty shape without a centre picture.
    PictureShape centreShape() const {
        return {centreSize.width(), centreSize.height(), centreOrientation};
    }
};
