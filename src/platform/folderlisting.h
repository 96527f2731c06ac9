#pragma once

#include <string>
#include <vector>

// The segment images of a folder: entries that are files (not folders) whose names do not
// begin with ".", sorted case-insensitively with ties broken by the exact name.
// Returns full paths; an unreadable or missing folder gives an empty list.
std::vector<std::string> listSegmentFiles(const std::string &folder);
