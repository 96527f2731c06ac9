#pragma once

#include "platform/imageview.h"

// Stretches the whole of `image` over the whole of `dest`, each axis on its own (the aspect
// ratio is not kept), so that a dest position divided by dest's size is a fraction of the
// image. Each dest pixel is the mean of the image pixels it covers, so a thin laser line
// still shows in a preview many times smaller than the photograph.
void stretchPicture(const ImageView &image, MutableImageView dest);
