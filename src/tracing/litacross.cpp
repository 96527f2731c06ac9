#include "tracing/litacross.h"

bool mostRowsLitAcross(const LitRows &rows) { return rows.lit > 0 && 2 * rows.across > rows.lit; }

namespace {

// What makes an area count as lit, and where to set it.
std::string settingsAdvice(const std::string &pictures, char step) {
    return "the " + pictures + " area selection (step " + step +
           "), choose the colour channel of your laser (every opening of that window selects "
           "Red again) or lower the Color Range";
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
    return "The whole segment area counts as lit in most rows of the segment image \"" + path +
           "\", so the laser line cannot be found in it. If a lamp or daylight lit the object "
           "for this photograph, take it again at its angle in the dark, as the others were "
           "taken; otherwise, in " +
           settingsAdvice("segment images'", '4') + ".";
}

std::string litAcrossNote() {
    return "The whole area counts as lit in most rows, so no laser line can be found: choose "
           "your laser's colour channel or lower the Color Range.";
}
