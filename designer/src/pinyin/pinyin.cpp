#include "pinyin.h"

#include "files/regularfile.h"
#include "interaction/singleinstance.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextCodec>

namespace {

// The largest shipped dictionary, the phrases, takes some 430 KB; one of more than 2 MB is no
// dictionary (a picture or a log given the name).  A map of the lines of a dense file takes
// some fifty times its size and its reading blocks the caller: 2 MB of lines cost some 100 MB
// and a fraction of a second.
constexpr qint64 pinyinLargestDict = 2 * 1024 * 1024;

// Character i carries the vowel i / 4 of pinyinVowels with tone i % 4 + 1.
const QString pinyinToneMarks = QStringLiteral("āáǎàēéěèīíǐìōóǒòūúǔùǖǘǚǜ");
const QString pinyinVowels = QStringLiteral("aeiouv");

QString pinyinWithoutToneMarks(QString text)
{
    for (int i = 0; i < pinyinToneMarks.size(); ++i) {
        text.replace(pinyinToneMarks.at(i), pinyinVowels.at(i / 4));
    }
    return text.replace(QChar(0x00FC), QLatin1Char('v'));
}

// "zhōng" -> "zhong1", "ma" -> "ma5"; a reading whose mark the table does not hold keeps
// its mark and gets no digit: there is no vowel to put in its place.
QString pinyinWithToneNumber(QString reading)
{
    reading.replace(QChar(0x00FC), QLatin1Char('v'));
    for (int i = reading.size() - 1; i >= 0; --i) {
        const QChar c = reading.at(i);
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) {
            continue;
        }
        const int mark = pinyinToneMarks.indexOf(c);
        if (mark < 0) {
            return reading;
        }
        reading.replace(c, pinyinVowels.at(mark / 4));
        return reading + QString::number(mark % 4 + 1);
    }
    return reading + QLatin1Char('5');
}

// The first character of the form `pairs` gives `letter`; the letter itself when none.
QChar pinyinPairedForm(const QMap<QString, QString> &pairs, QChar letter)
{
    const QString form = pairs.value(QString(letter));
    return form.isEmpty() ? letter : form.at(0);
}

template <typename Convert>
QString pinyinEachCharacter(QString text, Convert convert)
{
    for (QChar &c : text) {
        c = convert(c);
    }
    return text;
}

} // namespace

QScopedPointer<PinYin> PinYin::self;

PinYin *PinYin::Instance()
{
    return singleInstance<self>();
}

PinYin::PinYin(QObject *parent)
    : QObject(parent)
{
}

QMap<QString, QString> PinYin::getDict(const QString &fileName)
{
    QMap<QString, QString> dict;
    QFile file(fileName);
    if (!RegularFile::open(file, QFile::ReadOnly) || file.size() > pinyinLargestDict) {
        return dict;
    }
    // Read at once, up to a byte past the bound: a file that grew past it meanwhile is no
    // dictionary either.
    const QByteArray content = file.read(pinyinLargestDict + 1);
    if (content.size() > pinyinLargestDict) {
        return dict;
    }
    QTextCodec *codec = QTextCodec::codecForLocale();
    for (int from = 0; from < content.size();) {
        int end = content.indexOf('\n', from);
        end = end < 0 ? content.size() : end + 1;
        // Each line on its own: bytes that are not text spoil their line only.  Trimming
        // takes a CR LF line end along with the blanks.
        QTextCodec::ConverterState state;
        const QString line = codec->toUnicode(content.constData() + from, end - from, &state).trimmed();
        from = end;
        if (state.invalidChars > 0 || state.remainingChars > 0 || line.isEmpty()) {
            continue;
        }
        const QStringList parts = line.split(QLatin1Char('='));
        if (parts.size() < 2) {
            continue;
        }
        dict.insert(parts.at(0), parts.at(1));
    }
    return dict;
}

void PinYin::initPath(const QString &path)
{
    const QString folder = path.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/config") : path;
    initDict(folder + QStringLiteral("/pinyin_one.txt"), folder + QStringLiteral("/pinyin_group.txt"),
             folder + QStringLiteral("/pinyin_fanti.txt"));
}

void PinYin::initDict(const QString &pinyin_one, const QString &pinyin_group, const QString &pinyin_fanti)
{
    listOne = getDict(pinyin_one);
    listGroup = getDict(pinyin_group);
    listFanTi = getDict(pinyin_fanti);

    // The way back, built once: the first traditional key in sort order for each form.
    listJianTi.clear();
    for (auto it = listFanTi.cbegin(); it != listFanTi.cend(); ++it) {
        if (!it.key().isEmpty() && !listJianTi.contains(it.value())) {
            listJianTi.insert(it.value(), it.key());
        }
    }
}

QChar PinYin::getFanTi(const QChar &letter)
{
    return pinyinPairedForm(listJianTi, letter);
}

QString PinYin::getFanTi(const QString &str)
{
    return pinyinEachCharacter(str, [this](QChar c) { return getFanTi(c); });
}

QChar PinYin::getJianTi(const QChar &letter)
{
    return pinyinPairedForm(listFanTi, letter);
}

QString PinYin::getJianTi(const QString &str)
{
    return pinyinEachCharacter(str, [this](QChar c) { return getJianTi(c); });
}

bool PinYin::isChinese(const QChar &letter)
{
    const ushort code = letter.unicode();
    return code == 0x3007 || (code >= 0x4E00 && code <= 0x9FA5);
}

QStringList PinYin::formatPinyin(const QString &str, const Format &format)
{
    switch (format) {
    case Format_NoTone:
        return pinyinWithoutToneMarks(str).split(QLatin1Char(','));
    case Format_ToneNumber: {
        QStringList readings = str.split(QLatin1Char(','));
        for (QString &reading : readings) {
            reading = pinyinWithToneNumber(reading);
        }
        return readings;
    }
    default:
        return str.split(QLatin1Char(','));
    }
}

QStringList PinYin::getPinYin(const QChar &letter, const Format &format)
{
    const QString value = listOne.value(QString(letter));
    return value.isEmpty() ? QStringList() : formatPinyin(value, format);
}

QString PinYin::getPinYin(const QString &str, const QString &separator, const Format &format)
{
    // Chinese or not is judged on the simplified text.  Readings are looked up as written
    // and, where the written form has none, in the simplified form, so traditional text
    // reads through the simplified entries.
    const QString simplified = getJianTi(str);
    const int n = simplified.size();
    QString result;
    for (int i = 0; i < n; ++i) {
        if (!isChinese(simplified.at(i))) {
            result += simplified.at(i);
            if (i + 1 < n && isChinese(str.at(i + 1))) {
                result += separator;
            }
            continue;
        }

        bool phrase = false;
        for (int j = qMin(i + 3, n - 1); j > i && !phrase; --j) {
            for (const QString &text : {str, simplified}) {
                const auto found = listGroup.constFind(text.mid(i, j - i + 1));
                if (found != listGroup.cend()) {
                    result += formatPinyin(found.value(), format).join(separator);
                    i = j;
                    phrase = true;
                    break;
                }
            }
        }
        if (!phrase) {
            QStringList readings = getPinYin(str.at(i), format);
            if (readings.isEmpty()) {
                readings = getPinYin(simplified.at(i), format);
            }
            result += readings.isEmpty() ? QString(str.at(i)) : readings.first();
        }
        if (i < n - 1) {
            result += separator;
        }
    }
    return result;
}
