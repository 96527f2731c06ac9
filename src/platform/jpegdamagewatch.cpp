#include "platform/jpegdamagewatch.h"

#include <QLoggingCategory>
#include <QString>
#include <QtGlobal>

#include <cstring>
#include <mutex>

namespace {

// The category of Qt's JPEG reader, in which it logs the decoder's warnings.
constexpr char jpegCategory[] = "qt.gui.imageio.jpeg";

thread_local JpegDamageWatch *listening = nullptr;
QtMessageHandler earlierHandler = nullptr;
QLoggingCategory::CategoryFilter earlierFilter = nullptr;

// The decoder's warnings that say the picture data is not what the camera wrote. A bad ICC
// marker only loses the colour profile, and an unknown JFIF version says nothing of the data.
bool tellsDamage(const QString &warning) {
    return (warning.startsWith("Corrupt JPEG data") && !warning.contains("ICC")) ||
           warning.startsWith("Premature end of JPEG file");
}

void hearMessage(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    if (listening != nullptr && context.category != nullptr &&
        std::strcmp(context.category, jpegCategory) == 0) {
        // The user is told in the program's own words, naming the file.
        if (tellsDamage(message))
            listening->reportDamage();
        return;
    }
    earlierHandler(type, context, message);
}

// The warnings must reach the handler whatever logging rules the user has set.
void keepJpegWarnings(QLoggingCategory *category) {
    if (earlierFilter != nullptr)
        earlierFilter(category);
    if (std::strcmp(category->categoryName(), jpegCategory) == 0)
        category->setEnabled(QtWarningMsg, true);
}

} // namespace

JpegDamageWatch::JpegDamageWatch() : outer_(listening) {
    static std::once_flag installed;
    std::call_once(installed, [] {
        earlierHandler = qInstallMessageHandler(hearMessage);
        earlierFilter = QLoggingCategory::installFilter(keepJpegWarnings);
    });
    listening = this;
}

JpegDamageWatch::~JpegDamageWatch() { listening = outer_; }
