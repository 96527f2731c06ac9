#pragma once

#include "model/numberedseries.h"

#include <optional>
#include <string>
#include <vector>

// What Start, the folder step and the run say when the photographs a scan takes cannot stand
// for its angles: fewer than it takes, or names that leave their numbered series.

// The names a numbered series of photographs lacks between its first and last number: its
// seriesGaps, where no more numbers may be missing than the `unaccounted` photographs.
ToldNames missingNumberedNames(const std::vector<std::string> &names, int unaccounted,
                               const std::vector<std::string> &accounted = {});

// The message when `found` photographs stand where the scan takes `wanted`, naming the missing
// ones when they are known. `lathe`: the scan sweeps one photograph round the axis. `series`:
// the first name of the series found, when others follow it.
std::string missingPhotographsText(int found, int wanted, bool lathe, const ToldNames &missing,
                                   const std::string &series = {});

// Why the photographs a run takes cannot stand for its `wanted` angles, or nothing when they
// can. `taken`: their file names in name order, the first `wanted` photographs of the folder
// (photographs past the count are no part of the scan). Refused: fewer than `wanted`; where
// they form a numbered series, a name that leaves it or shares its number with another (a file
// manager's copy would take an angle of its own), a number skipped among them, and names of
// another series that the count reaches into after the series' last. `accounted`: the centre
// and edge images when they lie in the folder, which hold their numbers in the series.
std::optional<std::string> photographsRefusal(const std::vector<std::string> &taken, int wanted,
                                              bool lathe,
                                              const std::vector<std::string> &accounted = {});

// The photographs of a folder of segment images by name, as a run takes them.
struct FolderPhotographs {
    std::vector<std::string> taken;       // the first photographs in name order, up to the count
    std::vector<std::string> past;        // the files after them: those named like pictures count
    std::vector<std::string> calibration; // the centre and edge images, when in the folder
};

// Why a scan of `wanted` segments cannot take the photographs of `folder`, or nothing when it
// can: photographsRefusal, and in a full turn (neither `incomplete` nor `lathe`) a series that
// holds more than one photograph past the count, whose first `wanted` photographs cover only
// part of the turn.
std::optional<std::string> folderRefusal(const FolderPhotographs &folder, int wanted,
                                         bool incomplete, bool lathe);

// Photographs past the count that are of another series than the one the run took, as the end
// of a run tells them; empty when there are none.
ToldNames otherSeriesPast(const std::vector<std::string> &taken,
                          const std::vector<std::string> &past);

// Said where a run stops on the photograph `stoppedOn` while the folder (`names`, its files in
// name order; those named like pictures count) holds another series beside the one it took:
// which series it took and which it did not. Empty when the folder holds one series.
std::string takenSeriesText(const std::string &stoppedOn, const std::vector<std::string> &names);
