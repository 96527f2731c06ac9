#pragma once

#include <string>
#include <vector>

// What Start, the folder step and the run say when the folder holds fewer photographs than the
// scan takes.

// The names a numbered series of photographs lacks between its first and last number, as the
// series writes them (step_num17.jpg among step_num1..36, seg0016.png among seg0000..0035).
// Empty unless every name has the same text around its last run of digits, and unless
// at most `unaccounted` numbers are missing (more gaps than photographs missing means the names
// are no such series).
std::vector<std::string> missingNumberedNames(const std::vector<std::string> &names,
                                              int unaccounted);

// The message when `found` photographs stand where the scan takes `wanted`, naming the missing
// ones when they are known. `lathe`: the scan sweeps one photograph round the axis.
std::string missingPhotographsText(int found, int wanted, bool lathe,
                                   const std::vector<std::string> &missing);
