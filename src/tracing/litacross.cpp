#include "tracing/litacross.h"

bool mostRowsLitAcross(const LitRows &rows) { return rows.lit > 0 && 2 * rows.across > rows.lit; }

bool mostRowsLitWide(const LitRows &rows) { return rows.lit > 0 && 2 * rows.wide > rows.lit; }

namespace {

// What makes an area count as lit, and where to set it.
std::string settingsAdvice(const std::string &pictures, char step) {
    return "the " + pictures + " area selection (step " + step +
           "), choose the colour channel of your laser (every opening of that window selects "
           "Red again) or lower the Color Range";
}

// One segment photograph lit more than the others, named: how much of its area counts as lit,
// what lit it, how to take it again, and the settings to check when nothing but the laser did.
std::string photographText(const std::string &area, const std::string &path,
                           const std::string &litBy, const std::string &retake,
                           const std::string &otherwise) {
    return area + " counts as lit in most rows of the segment image \"" + path + "\"" + litBy +
           ", so the laser line cannot be found in it. " + retake +
           " at its angle in the dark, as the others were taken; " + otherwise + ", in " +
           settingsAdvice("segment images'", '4') + ".";
}

} // namespace

std::string litAcrossText(TracedArea area) {
    // One advice for every area: only the area, what could not be done and the step differ.
    const auto text = [](const std::string &what, const std::string &pictures, char step,
                         const std::string &then) {
        return "The whole " + what + ". In " + settingsAdvice(pictures, step) + then + ".";
    };
    switch (area) {
    case TracedArea::Centre:
        return text("centre area counts as lit, so the laser line cannot be found in it and "
                    "neither the centre line nor the height can be taken",
                    "centre image's", '1', ", then set the height again (step 2)");
    case TracedArea::Edge:
        return text("edge area counts as lit, so the laser line cannot be found in it and no "
                    "model was built",
                    "edge image's", '3', "");
    case TracedArea::Segments:
        return text("segment area counts as lit in most rows of the segment images, so the laser "
                    "line cannot be found in them",
                    "segment images'", '4', "");
    }
    return {};
}

std::string litAcrossPhotographText(const std::string &path) {
    return photographText("The whole segment area", path, "",
                          "If a lamp or daylight lit the object for this photograph, take it again",
                          "otherwise");
}

std::string litPartPhotographText(const std::string &path) {
    return photographText("Part of the segment area", path, ", as a lamp or daylight lights it",
                          "Turn off or cover the lamp, or shade the window, and take this "
                          "photograph again",
                          "if the laser alone lit it");
}

std::string litAcrossNote() {
    return "The whole area counts as lit in most rows, so no laser line can be found: choose "
           "your laser's colour channel or lower the Color Range.";
}
