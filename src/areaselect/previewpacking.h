#pragma once

#include <QByteArray>
#include <QImage>

// A preview packed small and unpacked again. Pictures that compress well without loss (flat
// areas, drawn charts) come back exactly; photographs would not, and are kept as JPEG instead,
// one greyscale picture per channel at high quality, which looks the same at about a tenth of
// the size.
QByteArray packPreview(const QImage &preview);
// A 32-bit RGB picture; null for anything that was not made by packPreview.
QImage unpackPreview(const QByteArray &packed);
