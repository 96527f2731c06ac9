#pragma once

// Files as the tests make and read them: whole contents in and out, and files named by the exact
// bytes of their names, as another system may have left them.

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

inline QByteArray fileBytes(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writeFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

inline void writeNativeFile(const std::string &path, const QByteArray &bytes) {
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(descriptor, 0) << path;
    EXPECT_EQ(::write(descriptor, bytes.constData(), std::size_t(bytes.size())), bytes.size());
    ::close(descriptor);
}

// A device node of our own that works as /dev/null, for tests that must never put the real one
// at risk; empty when this process may not make device nodes.
inline QString makeNullDevice(const QString &folder) {
    const QString path = folder + "/null";
    const bool made =
        ::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    return made ? path : QString();
}

// The file Qt writes of `image` in `format`.
inline QByteArray pictureBytes(const QImage &image, const char *format, int quality = -1) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, quality);
    return bytes;
}

inline QByteArray pngBytes(const QImage &image) { return pictureBytes(image, "PNG"); }

inline QByteArray jpegBytes(const QImage &image, int quality = 90) {
    return pictureBytes(image, "JPEG", quality);
}

inline QByteArray bmpBytes(const QImage &image) { return pictureBytes(image, "BMP"); }

// The first `percent` of a file, as a copy interrupted part way leaves it.
inline QByteArray cutShort(const QByteArray &bytes, int percent) {
    return bytes.left(bytes.size() * percent / 100);
}
