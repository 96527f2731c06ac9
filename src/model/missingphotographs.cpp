/*
 * Builds the messages that refuse a run whose photographs cannot stand for its angles, and the
 * note given when a run stops beside another series. photographsRefusal checks in a fixed order:
 * too few photographs, then names off the series or sharing a number, then a count reaching into a
 * later series, then skipped numbers. folderRefusal adds, for a full turn, the check that the
 * folder holds no more than one turn. The series analysis itself comes from seriesFaults,
 * seriesGaps, seriesForm and sharedSeries; here its ToldNames results become sentences.
 */
#include "model/missingphotographs.h"

#include "platform/numbertext.h"
#include "platform/picturesigns.h"

#include <algorithm>
#include <map>

namespace {

std::string photographs(int count) {
    // Any count but 1 takes the plural, 0 included, though missingPhotographsText says "no
    // photograph" for 0 itself.
    return count == 1 ? "1 photograph" : Str(count) + " photographs";
}

std::string listed(const ToldNames &names) {
    std::string text;
    for (std::size_t i = 0; i < names.first.size(); ++i)
        text += (i == 0 ? "" : ", ") + names.first[i];
    // Only the names in first are spelled out, and the rest of count is summed: first {a, b} with
    // count 5 gives "a, b and 3 more".
    if (names.count > names.first.size())
        text += " and " + Str(names.count - names.first.size()) + " more";
    return text;
}

std::string asked(int wanted) {
    return "Segments asks for " + photographs(wanted) + ", one for each step of the turntable";
}

// Copies and twice-numbered names among the photographs taken.
std::string offSeriesText(const SeriesFaults &faults, int wanted) {
    // Exactly one fault across both lists picks "one ... does"; anything more picks "some ... do".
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

ToldNames missingNumberedNames(const std::vector<std::string> &names, int unaccounted,
                               const std::vector<std::string> &accounted) {
    // A negative count is raised to 0 before the unsigned conversion, so it cannot wrap into a
    // huge allowance.
    return seriesGaps(names, static_cast<unsigned long long>(std::max(unaccounted, 0)), accounted);
}

std::string missingPhotographsText(int found, int wanted, bool lathe, const ToldNames &missing,
                                   const std::string &series) {
    const std::string holds = "the folder of segment images holds " +
                              (found == 0 ? std::string("no photograph") : photographs(found)) +
                              (series.empty() ? "" : " numbered like " + series);
    // A lathe scan gets its own message, which ignores wanted and the missing names.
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
                                              bool lathe,
                                              const std::vector<std::string> &accounted) {
    // Found is capped at wanted: 30 names for 24 segments count as 24.
    const int found = static_cast<int>(std::min<std::size_t>(taken.size(), wanted));
    if (found < wanted)
        return missingPhotographsText(found, wanted, lathe,
                                      missingNumberedNames(taken, wanted - found, accounted));
    // Earlier checks win: a folder with both a copy and a gap is told only about the copy.
    const SeriesFaults faults = seriesFaults(taken, accounted);
    if (!faults.offSeries.empty() || !faults.numberedAs.empty())
        return offSeriesText(faults, wanted);
    // The count reaches into the next series: the series holds fewer than it asks for.
    if (!faults.after.empty())
        return missingPhotographsText(found - static_cast<int>(faults.after.count), wanted, lathe,
                                      faults.skipped, faults.example);
    if (!faults.skipped.empty())
        return skippedText(faults.skipped, wanted);
    return std::nullopt;
}

namespace {

// The series the photographs taken belong to: the one most of them share, or a lathe scan's one.
std::optional<std::vector<std::string>> takenSeries(const std::vector<std::string> &taken) {
    // A single photograph has no shared series among others, so its own form stands as the series.
    if (taken.size() == 1)
        return seriesForm(taken.front());
    return sharedSeries(taken);
}

// A full turn takes one photograph per segment and may close with one more at 360 degrees; a
// series longer than that was taken in smaller steps than Segments gives, and its first
// photographs would be laid round a whole turn.
std::optional<std::string> turnRefusal(const FolderPhotographs &folder, int wanted) {
    const std::optional<std::vector<std::string>> form = takenSeries(folder.taken);
    std::string example;
    long long held = 0;
    // Taken names always count, but past names count only when they look like pictures. With no
    // series form, every such name counts.
    for (const std::vector<std::string> *names : {&folder.taken, &folder.past})
        for (const std::string &name : *names)
            if ((names == &folder.taken || namedLikePicture(name)) &&
                (!form || seriesForm(name) == *form)) {
                if (example.empty())
                    example = name;
                ++held;
            }
    // One photograph more than the segments is allowed for the closing frame at 360 degrees: 25
    // pass for 24 segments, and 26 are refused.
    if (held <= static_cast<long long>(wanted) + 1)
        return std::nullopt;
    return asked(wanted) + ", but the folder of segment images holds " + Str(held) +
           " photographs" + (form ? " numbered like " + example : std::string()) +
           ": more than one turn of " + Str(wanted) +
           " (a full turn takes one more at most, at 360 degrees again).\nSet Segments to the "
           "number of photographs of one turn, or move the photographs past one turn out of the "
           "folder. To take the first " +
           Str(wanted) +
           " as part of a turn, tick Incomplete Scan and set Degrees/Segment to the turntable's "
           "step between two photographs.";
}

} // namespace

std::optional<std::string> folderRefusal(const FolderPhotographs &folder, int wanted,
                                         bool incomplete, bool lathe) {
    if (std::optional<std::string> refusal =
            photographsRefusal(folder.taken, wanted, lathe, folder.calibration))
        return refusal;
    // An incomplete or lathe scan does not cover a whole turn, so a longer series is no fault
    // there.
    if (incomplete || lathe)
        return std::nullopt;
    return turnRefusal(folder, wanted);
}

ToldNames otherSeriesPast(const std::vector<std::string> &taken,
                          const std::vector<std::string> &past) {
    ToldNames others;
    // Without a series for the taken photographs, nothing is told.
    if (const std::optional<std::vector<std::string>> form = takenSeries(taken))
        for (const std::string &name : past)
            if (namedLikePicture(name) && seriesForm(name) != *form)
                others.add(name);
    return others;
}

std::string takenSeriesText(const std::string &stoppedOn, const std::vector<std::string> &names) {
    const std::vector<std::string> taken = seriesForm(stoppedOn);
    // A map sorts by form, so the order list keeps the order in which each series first appears in
    // the listing.
    std::map<std::vector<std::string>, std::pair<std::string, int>> series; // first name, count
    std::vector<std::vector<std::string>> order;
    for (const std::string &name : names) {
        if (!namedLikePicture(name))
            continue;
        const std::vector<std::string> form = seriesForm(name);
        auto [at, added] = series.try_emplace(form, name, 0);
        ++at->second.second;
        if (added)
            order.push_back(form);
    }
    // This is absent when the stopped-on name is not among the picture names, and then nothing is
    // said.
    const auto takenAt = series.find(taken);
    for (const std::vector<std::string> &form : order) {
        const auto &[first, count] = series[form];
        // The first other series in listing order with at least two photographs is named; a lone
        // stray file is not called a series.
        if (form != taken && count >= 2 && takenAt != series.end())
            return "\nThe folder holds more than one series of photographs: the run took those "
                   "named like " +
                   takenAt->second.first + ", not those named like " + first + " (" +
                   photographs(count) +
                   "). Move the photographs that are no part of the scan out of the folder.";
    }
    return {};
}
