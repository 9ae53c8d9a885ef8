#include "zhtopy.h"
#include "singleinstance.h"
#include "zhtopyinitials_p.h"

#include <QCoreApplication>
#include <QFile>

QScopedPointer<ZhToPY> ZhToPY::self;

ZhToPY *ZhToPY::Instance()
{
    return singleInstance(self);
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
    if (!file.open(QFile::ReadOnly | QFile::Text)) {
        return;
    }
    QByteArray content = file.readAll();
    const int nul = content.indexOf('\0');
    if (nul >= 0) {
        content.truncate(nul);
    }
    // Only spaces separate entries: a line break belongs to the entry it stands in.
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
