#ifndef PINYIN_H
#define PINYIN_H

#include "zebwidgets_global.h"

#include <QMap>
#include <QObject>
#include <QScopedPointer>
#include <QStringList>

// Chinese text to pinyin from three dictionary files read at run time:
// - "pinyin_one.txt": a character and its readings, separated by "," ("中=zhōng,zhòng");
// - "pinyin_group.txt": a phrase and the readings of its characters ("中国=zhōng,guó");
// - "pinyin_fanti.txt": a traditional character and its simplified form ("國=国").
// Every file holds lines "key=value" in the system locale's encoding; a line without "=" or
// with bytes that are not text in that encoding is passed over.  Readings carry tone marks
// (āáǎà ēéěè īíǐì ōóǒò ūúǔù ǖǘǚǜ) and come out with them, without tones or with tone
// numbers.  Text is read phrase by phrase: the longest phrase of up to four characters that
// the phrase file knows wins, other characters take their first reading.  The library
// installs the three files in "config" beside the programs, where initPath() without a
// folder reads them.
// A dictionary is read only from a regular file of at most 2 MB (2 * 1024 * 1024 bytes,
// some five times the largest shipped one): a named pipe, a device, a folder or a larger file
// gives an empty dictionary, as a missing file does, so a wrong name can neither block the
// caller nor fill its memory.
class ZEBWIDGETS_EXPORT PinYin : public QObject
{
    Q_OBJECT

public:
    enum Format : int {
        Format_NoTone = 0,     // "zhong", ü written v
        Format_ToneMark = 1,   // as the dictionary has it: "zhōng"
        Format_ToneNumber = 2  // "zhong1", ü written v, 5 for a reading without tone mark
    };
    Q_ENUM(Format)

    static PinYin *Instance();
    explicit PinYin(QObject *parent = nullptr);

private:
    // The holder of the single instance stays inside each copy of the library: an
    // application that links the library and loads its Designer plugin holds two copies, and
    // a shared holder would be deleted by both as they unload.
    static Q_DECL_HIDDEN QScopedPointer<PinYin> self;

    QMap<QString, QString> listOne;   // character -> its readings
    QMap<QString, QString> listGroup; // phrase -> the readings of its characters
    QMap<QString, QString> listFanTi; // traditional character -> simplified
    QMap<QString, QString> listJianTi; // simplified -> the traditional form that sorts first

    // One dictionary file; an empty map when it cannot be read or is over the bound.
    QMap<QString, QString> getDict(const QString &fileName);

public Q_SLOTS:
    // Reads the three files from the folder `path`; without one, from "config" beside the
    // application, where the library installs its dictionaries.
    void initPath(const QString &path = QString());
    // Replaces each dictionary by the contents of its file; relative names are looked up in
    // the current folder.
    void initDict(const QString &pinyin_one = QStringLiteral("pinyin_one.txt"),
                  const QString &pinyin_group = QStringLiteral("pinyin_group.txt"),
                  const QString &pinyin_fanti = QStringLiteral("pinyin_fanti.txt"));

    // Traditional form of a simplified character (the one that sorts first when several
    // map to it), and simplified form of a traditional one; a character the dictionary
    // does not pair comes back as it is.  The text forms convert character by character.
    QChar getFanTi(const QChar &letter);
    QString getFanTi(const QString &str);
    QChar getJianTi(const QChar &letter);
    QString getJianTi(const QString &str);

    // U+3007 (〇) and U+4E00 to U+9FA5.
    bool isChinese(const QChar &letter);

    // The readings of a dictionary value, in `format`.  In tone numbers a reading whose tone
    // mark is not one of the table's (ń, ê) is kept as it stands.
    QStringList formatPinyin(const QString &str, const Format &format);
    // Every reading of a character; empty when the dictionary has none.
    QStringList getPinYin(const QChar &letter, const Format &format);
    // The pinyin of a text: phrases and characters in their first reading, each followed by
    // `separator` unless it ends the text; other characters are copied, and get the separator
    // only before a Chinese character.  Traditional characters read as their simplified
    // forms where the dictionaries do not hold them as written.
    QString getPinYin(const QString &str, const QString &separator, const Format &format);
};

#endif // PINYIN_H
