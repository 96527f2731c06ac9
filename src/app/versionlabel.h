#pragma once

#include <string>

// The version as the About window shows it: major and minor, and the bug-fix number only when it
// is not 0 (1.6.0 shows "1.6", 1.6.2 shows "1.6.2").
std::string versionLabelText(int major, int minor, int bugFix);
