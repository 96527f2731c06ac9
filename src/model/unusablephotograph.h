#pragma once

#include "platform/picturefault.h"

#include <string>

// A file of the image folder that is meant as a photograph of the scan (it is named or made like
// a picture) and cannot be used. Every photograph stands for its own angle of the turntable, so
// such a file stops the run: leaving it out would turn every later photograph to the angle of
// the one before it.
struct UnusablePhotograph {
    std::string path; // as the user knows it
    PictureFault problem = PictureFault::CannotOpen;
    PictureShape shape; // what the file tells of itself, when it tells it
};

// What is wrong with the file and what to do about it, naming the file. `centre`: how every
// photograph must read.
std::string unusablePhotographText(const UnusablePhotograph &photograph,
                                   const PictureShape &centre);

// A photograph replaced or written over after Start checked it, naming the file: the run cannot
// tell which angle it now shows.
std::string changedPhotographText(const std::string &path);

// A picture that Start did not check, among the photographs it checked (added to the folder since,
// or a file that was no picture then), naming the file: it would take an angle of its own.
std::string addedPhotographText(const std::string &path);
