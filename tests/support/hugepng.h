#pragma once

#include <QByteArray>

// A PNG whose header claims 100000 x 100000 pixels, or the size given (valid chunk checksums, no
// image data): a loader that trusts the header would try to allocate 40 GB.
inline QByteArray hugePngHeader(quint32 width = 100000, quint32 height = 100000) {
    const auto be32 = [](quint32 v) {
        return QByteArray(1, char(v >> 24)) + char(v >> 16) + char(v >> 8) + char(v);
    };
    const auto crc32 = [&](const QByteArray &bytes) {
        quint32 crc = 0xffffffffu;
        for (char byte : bytes) {
            crc ^= static_cast<quint8>(byte);
            for (int k = 0; k < 8; ++k)
                crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
        }
        return be32(~crc);
    };
    const QByteArray ihdr =
        QByteArray("IHDR") + be32(width) + be32(height) + QByteArray("\x08\x02\x00\x00\x00", 5);
    const QByteArray idat("IDAT");
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + be32(13) + ihdr + crc32(ihdr) + be32(0) + idat +
           crc32(idat);
}
