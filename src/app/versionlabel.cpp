/*
 * Joins the numbers with dots through Str, appending the third part only when it is non-zero.
 */
#include "app/versionlabel.h"

#include "platform/numbertext.h"

std::string versionLabelText(int major, int minor, int bugFix) {
    std::string text = Str(major) + "." + Str(minor);
    if (bugFix != 0)
        text += "." + Str(bugFix);
    return text;
}
