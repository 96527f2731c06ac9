#include "model/missingphotographs.h"

#include "platform/numbertext.h"

#include <algorithm>
#include <set>

namespace {

std::string photographs(int count) {
    return count == 1 ? "1 photograph" : Str(count) + " photographs";
}

std::string listed(const ToldNames &names) {
    std::string text;
    for (std::size_t i = 0; i < names.first.size(); ++i)
        text += (i == 0 ? "" : ", ") + names.first[i];
    if (names.count > names.first.size())
        text += " and " + Str(names.count - names.first.size()) + " more";
    return text;
}

std::string asked(int wanted) {
    return "Segments asks for " + photographs(wanted) + ", one for each step of the turntable";
}

// Copies and twice-numbered names among the photographs taken.
std::string offSeriesText(const SeriesFaults &faults, int wanted) {
    const bool one = faults.offSeries.count + faults.numberedAs.count == 1;
    std::string text = "The segment photographs are numbered like " + faults.example + ", but " +
                       (one ? "one" : "some") + " of the first " + Str(wanted) + " in the folder " +
                       (one ? "does" : "do") + " not follow that numbering.";
    if (!faults.offSeries.empty())
        text += " Named otherwise: " + listed(faults.offSeries) + ".";
    if (!faults.numberedAs.empty())
        text += " Numbered like another: " + listed(faults.numberedAs) + ".";
    return text +
           "\nEach file the run takes stands for an angle of its own, so a copy beside a "
           "photograph would put every later photograph at the wrong angle: remove "
           "copies from the folder of segment images, and give no two photographs the same number.";
}

// A number skipped among the photographs taken: the folder holds as many as Segments asks for
// (a capture's last frame at 360 degrees again makes up for one deleted), yet one angle has none.
std::string skippedText(const ToldNames &skipped, int wanted) {
    const bool one = skipped.count == 1;
    return asked(wanted) + ", but the numbers of the first " + Str(wanted) +
           " in the folder of segment images skip " + (one ? "one" : "some") +
           ", which would put every later photograph at the angle of the one before it." +
           (one ? " Missing: " : " Missing from the numbered names: ") + listed(skipped) +
           ".\nEvery photograph stands for its own angle, so none can be left out: put the "
           "missing photographs in the folder. If a number was skipped when the photographs "
           "were taken, rename them so that their numbers follow one another.";
}

} // namespace

ToldNames missingNumberedNames(const std::vector<std::string> &names, int unaccounted) {
    std::vector<NumberedName> series;
    for (const std::string &name : names) {
        std::optional<NumberedName> n = numberedName(name);
        if (!n ||
            (!series.empty() && (n->before != series[0].before || n->after != series[0].after)))
            return {};
        series.push_back(std::move(*n));
    }
    if (series.size() < 2)
        return {};
    // Padded numbers share one width; a padded series may hold unpadded names past its width.
    std::size_t width = 0;
    for (const NumberedName &n : series)
        width = std::max(width, n.width);
    std::set<unsigned long long> numbers; // one number twice (seg_7, seg_007) leaves no gap
    for (const NumberedName &n : series)
        numbers.insert(n.number);
    NumberedName pattern = series[0];
    pattern.width = width;
    return skippedNames(pattern, numbers,
                        static_cast<unsigned long long>(std::max(unaccounted, 0)));
}

std::string missingPhotographsText(int found, int wanted, bool lathe, const ToldNames &missing) {
    const std::string holds = "the folder of segment images holds " +
                              (found == 0 ? std::string("no photograph") : photographs(found));
    if (lathe)
        return "A lathe scan takes 1 photograph, but " + holds +
               ". Put the photograph of the object's profile in the folder.";
    std::string text = asked(wanted) + ", but " + holds + ".";
    if (!missing.empty())
        text += (missing.count == 1 ? " Missing: " : " Missing from the numbered names: ") +
                listed(missing) + ".";
    return text + "\nEvery photograph stands for its own angle, so none can be left out: put the "
                  "missing photographs in the folder, or set Segments to the number of "
                  "photographs taken.";
}

std::optional<std::string> photographsRefusal(const std::vector<std::string> &taken, int wanted,
                                              bool lathe) {
    const int found = static_cast<int>(std::min<std::size_t>(taken.size(), wanted));
    if (found < wanted)
        return missingPhotographsText(found, wanted, lathe,
                                      missingNumberedNames(taken, wanted - found));
    const SeriesFaults faults = seriesFaults(taken);
    if (!faults.offSeries.empty() || !faults.numberedAs.empty())
        return offSeriesText(faults, wanted);
    if (!faults.skipped.empty())
        return skippedText(faults.skipped, wanted);
    return std::nullopt;
}
