#include "zhtopy.h"
#include "files/regularfile.h"
#include "interaction/singleinstance.h"
#include "zhtopyinitials_p.h"

#include <QCoreApplication>
#include <QFile>

namespace {

// The shipped readings file holds 85 KB, about 4 bytes an entry; a file whose entries take
// 100 bytes each is not one.
constexpr int zhToPYLargestFile = 2 * 1024 * 1024;

} // namespace

QScopedPointer<ZhToPY> ZhToPY::self;

ZhToPY *ZhToPY::Instance()
{
    return singleInstance<self>();
}

ZhToPY::ZhToPY(QObject *parent)
    : QObject(parent)
{
    loadPY(QCoreApplication::applicationDirPath() + QStringLiteral("/config/zhtopy.txt"));

    listJP.reserve(ZhToPYTable::pieceCount);
    for (const char *piece : ZhToPYTable::initials) {
        listJP << QString::fromLatin1(piece);
    }
    initials = listJP.join(QString());
}

void ZhToPY::loadPY(const QString &fileName)
{
    QFile file(fileName);
    if (!RegularFile::open(file, QFile::ReadOnly | QFile::Text)) {
        return;
    }
    // Only spaces separate entries: a line break belongs to the entry it stands in.  The
    // table has a character for the first `count` entries only, so reading stops at the
    // space that ends the last of them, or at a NUL byte, where the text ends.  A file that
    // runs on past `zhToPYLargestFile` bytes before either is no readings file and is read
    // as one that cannot be opened.
    QByteArray content;
    int spaces = 0;
    bool ended = false;
    while (!ended) {
        const QByteArray block = file.read(qMin<qint64>(64 * 1024, zhToPYLargestFile + 1 - content.size()));
        if (block.isEmpty()) {
            break;
        }
        int end = block.indexOf('\0');
        ended = end >= 0;
        end = ended ? end : block.size();
        for (int i = 0; i < end; ++i) {
            if (block.at(i) == ' ' && ++spaces == ZhToPYTable::count) {
                end = i;
                ended = true;
            }
        }
        content.append(block.constData(), end);
        if (!ended && content.size() > zhToPYLargestFile) {
            return;
        }
    }
    listPY = QString::fromUtf8(content).split(QLatin1Char(' '));
}

QString ZhToPY::zhToPY(const QString &text)
{
    if (listPY.isEmpty()) {
        return QString();
    }
    QStringList pieces;
    pieces.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            // Split into halves, the character would be lost to both pieces.
            pieces << text.mid(i, 2);
            ++i;
            continue;
        }
        const int index = c.unicode() - ZhToPYTable::firstCode;
        if (index >= 0 && index < ZhToPYTable::count && index < listPY.size()) {
            pieces << listPY.at(index);
        } else {
            pieces << QString(c);
        }
    }
    return pieces.join(QLatin1Char(' '));
}

QString ZhToPY::zhToJP(const QString &text)
{
    if (text.isEmpty()) {
        return text;
    }
    QString key;
    key.reserve(text.size());
    for (const QChar c : text) {
        const ushort code = c.unicode();
        if (code >= 'a' && code <= 'z') {
            key += QChar(code - 'a' + 'A');
        } else if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9')) {
            key += c;
        } else if (code >= ZhToPYTable::firstCode && code - ZhToPYTable::firstCode < initials.size()) {
            key += initials.at(code - ZhToPYTable::firstCode);
        }
    }
    return key;
}

QString ZhToPY::zhToZM(const QString &text)
{
    return zhToJP(text).left(1);
}
