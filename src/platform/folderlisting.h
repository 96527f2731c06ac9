#pragma once

#include <string>
#include <vector>

// The segment images of a folder: entries that are regular files, or links to one (not
// folders, pipes, sockets or devices), whose names do not begin with ".", in name order
// (namesInOrder). Returns full paths; an unreadable or missing
// folder gives an empty list.
std::vector<std::string> listSegmentFiles(const std::string &folder);

// Name order as file managers show it: letters compared with case ignored, and a run of digits
// compared by its value, so a capture script's step_num2 comes before step_num10. Names that
// are equal that way (seg_007 and seg_7, Shot and shot) keep one order by their exact bytes.
// Zero-padded numbers of one width sort as they do by text.
bool namesInOrder(const std::string &a, const std::string &b);
