#pragma once

#include "model/numberedseries.h"

#include <optional>
#include <string>
#include <vector>

// What Start, the folder step and the run say when the photographs a scan takes cannot stand
// for its angles: fewer than it takes, or names that leave their numbered series.

// The names a numbered series of photographs lacks between its first and last number, as the
// series writes them (step_num17.jpg among step_num1..36, seg0016.png among seg0000..0035).
// Empty unless every name has the same text around its last run of digits, and unless
// at most `unaccounted` numbers are missing (more gaps than photographs missing means the names
// are no such series).
ToldNames missingNumberedNames(const std::vector<std::string> &names, int unaccounted);

// The message when `found` photographs stand where the scan takes `wanted`, naming the missing
// ones when they are known. `lathe`: the scan sweeps one photograph round the axis.
std::string missingPhotographsText(int found, int wanted, bool lathe, const ToldNames &missing);

// Why the photographs a run takes cannot stand for its `wanted` angles, or nothing when they
// can. `taken`: their file names in name order, the first `wanted` photographs of the folder
// (photographs past the count are no part of the scan). Refused: fewer than `wanted`; where
// they form a numbered series, a name that leaves it or shares its number with another (a file
// manager's copy would take an angle of its own), and a number skipped among them.
std::optional<std::string> photographsRefusal(const std::vector<std::string> &taken, int wanted,
                                              bool lathe);
