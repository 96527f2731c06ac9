/*
 * Reads a model file back as text: every line is kept in lines, lines starting "v " also give a
 * vertex from their next three space-separated numbers, and lines starting "f " are also kept
 * whole as faces.
 */
#pragma once

// A written model file read back: its lines, its vertices and its face lines.

#include <QFile>
#include <QString>
#include <QStringList>
#include <vector>

struct Vertex {
    double x, y, z;
};

struct ModelFile {
    QStringList lines;
    std::vector<Vertex> vertices;
    QStringList faces;
};

inline ModelFile readModel(const QString &path) {
    ModelFile model;
    QFile file(path);
    // A file that cannot be opened gives an empty model.
    if (!file.open(QIODevice::ReadOnly))
        return model;
    const QString text = QString::fromUtf8(file.readAll());
    // A trailing newline leaves one empty last line.
    model.lines = text.split('\n');
    for (const QString &line : model.lines) {
        if (line.startsWith("v ")) {
            const QStringList parts = line.split(' ');
            model.vertices.push_back(
                {parts[1].toDouble(), parts[2].toDouble(), parts[3].toDouble()});
        } else if (line.startsWith("f ")) {
            model.faces << line;
        }
    }
    return model;
}
