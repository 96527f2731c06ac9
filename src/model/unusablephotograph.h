#pragma once

#include <string>

// A file of the image folder that is meant as a photograph of the scan (it is named or made like
// a picture) and cannot be used. Every photograph stands for its own angle of the turntable, so
// such a file stops the run: leaving it out would turn every later photograph to the angle of
// the one before it.
enum class PhotographProblem {
    CannotOpen,    // gone, its folder gone, or no permission to read it
    Empty,         // named like a picture, and 0 bytes long
    TooLarge,      // more pixels than a picture may hold
    Damaged,       // its header reads, its picture data ends early or is corrupt
    UnknownFormat, // no reader of this program reads it
    OtherSize,     // not the size of the centre image
};

struct UnusablePhotograph {
    std::string path; // as the user knows it
    PhotographProblem problem = PhotographProblem::CannotOpen;
    int width = 0; // the size the file tells, when it tells one
    int height = 0;
};

// What is wrong with the file and what to do about it, as it follows the file's name ("is
// damaged: ..."). centreWidth and centreHeight: the size every photograph must have.
std::string unusablePhotographReason(const UnusablePhotograph &photograph, int centreWidth,
                                     int centreHeight);

// What is wrong with the file and what to do about it, naming the file. centreWidth and
// centreHeight: the size every photograph must have.
std::string unusablePhotographText(const UnusablePhotograph &photograph, int centreWidth,
                                   int centreHeight);
