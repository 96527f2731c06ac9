#pragma once

// GIF files made byte by byte: Qt writes none. Each holds a two-colour table and one frame whose
// data is cut after its first codes, which Qt's reader decodes into a picture of the logical
// screen's size all the same.

#include <QByteArray>
#include <algorithm>

inline void appendLE16(QByteArray &bytes, int value) {
    bytes += char(value & 0xFF);
    bytes += char((value >> 8) & 0xFF);
}

// A GIF of logical screen `screenWidth` x `screenHeight` whose first frame, behind a comment of
// `commentBytes`, lies at (left, top) and is `width` x `height`.
inline QByteArray gifBytes(int screenWidth, int screenHeight, int left, int top, int width,
                           int height, int commentBytes = 0, const char *signature = "GIF89a") {
    QByteArray bytes(signature);
    appendLE16(bytes, screenWidth);
    appendLE16(bytes, screenHeight);
    bytes += QByteArray("\x80\0\0", 3);           // a global table of 2 colours
    bytes += QByteArray("\0\0\0\xFF\xFF\xFF", 6); // black, white
    for (int rest = commentBytes; rest > 0; rest -= 255) {
        if (rest == commentBytes)
            bytes += "\x21\xFE";
        bytes += char(std::min(rest, 255));
        bytes += QByteArray(std::min(rest, 255), 'c');
        if (rest <= 255)
            bytes += '\0';
    }
    bytes += ',';
    appendLE16(bytes, left);
    appendLE16(bytes, top);
    appendLE16(bytes, width);
    appendLE16(bytes, height);
    bytes += '\0';
    bytes += QByteArray("\x02\x02\x44\x01\0;", 6); // code size 2, one short block, the end
    return bytes;
}

// 50 bytes named ".gif" that start with no GIF signature, yet hold a logical screen of
// 14500 x 14500 and a frame behind it, as a file of another kind or a damaged one may.
inline QByteArray bogusGifBytes() {
    return gifBytes(14500, 14500, 0, 0, 1, 1, 0, "GIF00a").left(50).leftJustified(50, '\0');
}
