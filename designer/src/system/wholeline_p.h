#ifndef ZEB_WHOLELINE_P_H
#define ZEB_WHOLELINE_P_H

#include <QByteArray>
#include <QFile>

// The recorders add to their files line by line, and a line that the file system takes only
// in part (a disk that fills up half-way) would leave the file ending mid-line, so that the
// next line is glued onto the cut one.  `line` is appended to `file` whole or not at all: a
// short write is cut back off, the file ends where it ended before, and the line is lost.
// `file` is open unbuffered, so that a short write shows here and no rest of it stays in a
// buffer to reach the file later.
inline bool appendWholeLine(QFile &file, const QByteArray &line)
{
    Q_ASSERT(file.openMode() & QIODevice::Unbuffered);
    const qint64 before = file.size();
    if (file.write(line) == line.size()) {
        return true;
    }
    // Shortening a file needs no room, so this holds on a full disk.
    file.resize(before);
    return false;
}

#endif // ZEB_WHOLELINE_P_H
