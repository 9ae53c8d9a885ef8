/*
 * Checks how Chinese text becomes pinyin and how traditional and simplified forms map to each
 * other, mostly against small dictionaries written by the test. Lookups are data-driven: a _data
 * slot lists inputs and expected results, and the matching slot runs a PinYin over each row. The
 * process-wide locale codec decides how dictionary files are encoded, so it is set to UTF-8 before
 * anything is written or loaded, and put back at the end. One shared folder holds good
 * dictionaries; tests that need damaged or missing files make their own folder. A second group of
 * tests uses the installed dictionaries, loaded once at the start.
 */
#include "pinyin.h"
#include "pipewatch.h"
#include "zebtest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

#include <memory>

namespace {

// A small dictionary, written in the test in the locale's encoding.
const QString pinyinOneLines = QStringLiteral(
    "中=zhōng,zhòng\n"
    "国=guó\n"
    "人=rén\n"
    "民=mín\n"
    "好=hǎo,hào\n"
    "行=xíng,háng\n"
    "绿=lǜ,lù\n"
    "女=nǚ\n");
// 银 has no line among the single characters and 行 reads xíng first there, so "yín háng" can only
// come from the phrase line for 银行.
const QString pinyinGroupLines = QStringLiteral(
    "中国=zhōng,guó\n"
    "中国人民=zhōng,guó,rén,mín\n"
    "银行=yín,háng\n");
// Two traditional characters share the simplified 为, which makes the way back ambiguous on
// purpose: 為 (U+70BA) has the lower code, although 爲 (U+7232) stands first in the file.
const QString pinyinFanTiLines = QStringLiteral(
    "國=国\n"
    "銀=银\n"
    "爲=为\n"
    "為=为\n");

// Takes bytes rather than text so that tests can write broken encodings. The file is closed and
// flushed when the function returns, so a lookup may load it right away.
void writeDictFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A failure ends the whole program through qFatal: QVERIFY here would only return from this
    // helper, and the calling test would carry on with a missing or partial file.
    if (!file.open(QFile::WriteOnly | QFile::Truncate) || file.write(bytes) != bytes.size()) {
        qFatal("cannot write %s", qPrintable(path));
    }
}

// The three dictionary files in `dir`, in the locale's encoding.
void writeDictionaries(const QString &dir, const QString &one = pinyinOneLines, const QString &group = pinyinGroupLines,
                       const QString &fanTi = pinyinFanTiLines)
{
    // The codec is asked for on each call, so a test that switches the locale codec first gets its
    // files in that encoding.
    QTextCodec *codec = QTextCodec::codecForLocale();
    writeDictFile(dir + QStringLiteral("/pinyin_one.txt"), codec->fromUnicode(one));
    writeDictFile(dir + QStringLiteral("/pinyin_group.txt"), codec->fromUnicode(group));
    writeDictFile(dir + QStringLiteral("/pinyin_fanti.txt"), codec->fromUnicode(fanTi));
}

} // namespace

class TestPinYin : public QObject
{
    Q_OBJECT

private:
    // Written once in initTestCase and only read afterwards; tests that change files use a folder
    // of their own. The folder is deleted together with the test object.
    QTemporaryDir dictionaries;
    // The codec that was set before the tests, kept so that cleanupTestCase can restore it.
    QTextCodec *localeCodec = nullptr;
    // The library's own dictionaries, which the build tree holds beside the test as an
    // install holds them beside the programs.
    PinYin installed;

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void formats_data();
    void formats();
    void readingsOfACharacter();
    void text_data();
    void text();
    void isChinese_data();
    void isChinese();
    void traditionalAndSimplified_data();
    void traditionalAndSimplified();
    void badLinesAreSkipped_data();
    void badLinesAreSkipped();
    void missingFilesLeaveEmptyDictionaries();
    void filesThatAreNoDictionaries_data();
    void filesThatAreNoDictionaries();
    void currentFolderByDefault();
    void localeEncoding();
    void singleInstance();
    void installedDictionaries_data();
    void installedDictionaries();
    void installedCharacterReadings();
};

void TestPinYin::initTestCase()
{
    // The files are read in the locale's encoding: this test writes them in UTF-8, as the
    // systems the library runs on do.
    localeCodec = QTextCodec::codecForLocale();
    // Must come before both loads below: writeDictionaries encodes with this codec, and the
    // installed files are decoded with it.
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    QVERIFY(dictionaries.isValid());
    writeDictionaries(dictionaries.path());
    installed.initPath();
}

void TestPinYin::cleanupTestCase()
{
    // The codec is a setting of the whole process, so it is put back rather than left at UTF-8.
    QTextCodec::setCodecForLocale(localeCodec);
}

void TestPinYin::formats_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<PinYin::Format>("format");
    QTest::addColumn<QStringList>("readings");

    // Each entry gives one stored text and its expected result in three formats. The loop below
    // turns it into three test rows, so the 11 entries give 33 rows.
    const struct {
        const char *stored;
        QStringList mark;
        QStringList none;
        QStringList number;
    } rows[] = {
        {"zhōng,zhòng", {"zhōng", "zhòng"}, {"zhong", "zhong"}, {"zhong1", "zhong4"}},
        {"lǜ", {"lǜ"}, {"lv"}, {"lv4"}},
        {"nǚ", {"nǚ"}, {"nv"}, {"nv3"}},
        {"nü", {"nü"}, {"nv"}, {"nv5"}},
        {"ma", {"ma"}, {"ma"}, {"ma5"}},
        {"ǎi,á,ē", {"ǎi", "á", "ē"}, {"ai", "a", "e"}, {"ai3", "a2", "e1"}},
        {"ǖ", {"ǖ"}, {"v"}, {"v1"}},
        {"a,,b", {"a", "", "b"}, {"a", "", "b"}, {"a5", "5", "b5"}},
        // Marks the table does not hold stay as they are, with no digit.
        {"ń,ňg,ǹ", {"ń", "ňg", "ǹ"}, {"ń", "ňg", "ǹ"}, {"ń", "ňg", "ǹ"}},
        {"ê", {"ê"}, {"ê"}, {"ê"}},
        {"Zhong,n2", {"Zhong", "n2"}, {"Zhong", "n2"}, {"Zhong", "n2"}},
    };
    // Row names carry the stored text and the format, so a failure shows which of the three
    // conversions went wrong.
    for (const auto &row : rows) {
        const QString stored = QString::fromUtf8(row.stored);
        QTest::addRow("%s: tone marks", row.stored) << stored << PinYin::Format_ToneMark << row.mark;
        QTest::addRow("%s: no tones", row.stored) << stored << PinYin::Format_NoTone << row.none;
        QTest::addRow("%s: tone numbers", row.stored) << stored << PinYin::Format_ToneNumber << row.number;
    }
    // With a value that stands for no known format, the text is still split at the commas but the
    // readings keep their marks: "lǜ,lù" gives "lǜ" and "lù".
    QTest::newRow("unknown format: as stored") << QStringLiteral("lǜ,lù") << PinYin::Format(7) << QStringList{"lǜ", "lù"};
}

void TestPinYin::formats()
{
    QFETCH(QString, stored);
    QFETCH(PinYin::Format, format);
    QFETCH(QStringList, readings);

    // No dictionary is loaded: formatPinyin works on the text passed in alone. It splits at commas
    // and keeps empty parts, so "a,,b" gives three readings, and as tone numbers the empty one
    // becomes "5".
    PinYin pinyin;
    QCOMPARE(pinyin.formatPinyin(stored, format), readings);
}

void TestPinYin::readingsOfACharacter()
{
    PinYin pinyin;
    pinyin.initPath(dictionaries.path());
    // All readings come back, in the order of the dictionary line. The inner parentheses keep the
    // commas in the braces from being taken as separators of macro arguments.
    QCOMPARE(pinyin.getPinYin(QChar(0x4E2D), PinYin::Format_ToneNumber), (QStringList{"zhong1", "zhong4"}));
    // ü is written v when tones are removed, so 绿 with "lǜ,lù" keeps two distinct readings, "lv"
    // and "lu".
    QCOMPARE(pinyin.getPinYin(QChar(0x7EFF), PinYin::Format_NoTone), (QStringList{"lv", "lu"}));
    QCOMPARE(pinyin.getPinYin(QChar(0x5929), PinYin::Format_ToneMark), QStringList()); // 天: no entry
    // The lookup of one character gives an empty list for a letter, not the letter itself; only
    // the text lookup copies what it cannot read.
    QCOMPARE(pinyin.getPinYin(QChar('a'), PinYin::Format_ToneMark), QStringList());
}

void TestPinYin::text_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<PinYin::Format>("format");
    QTest::addColumn<QString>("pinyin");

    const PinYin::Format mark = PinYin::Format_ToneMark;
    // 中国 is found as a phrase and gives two readings, then 人 is looked up on its own. The
    // separator stands between syllables, not between words.
    QTest::newRow("a phrase, then a character") << "中国人" << "-" << mark << "zhōng-guó-rén";
    QTest::newRow("the longest phrase wins") << "中国人民好" << "-" << mark << "zhōng-guó-rén-mín-hǎo";
    QTest::newRow("a phrase picks its own readings") << "银行" << " " << mark << "yín háng";
    // 行人 is no phrase of the dictionary, so 行 falls back to the first of "xíng,háng". Compare 银行
    // above, where the phrase gives háng.
    QTest::newRow("a character takes its first reading") << "行人" << " " << mark << "xíng rén";
    // A run of letters is one piece: "ab" is set off from the Chinese by a separator but not split
    // inside.
    QTest::newRow("letters before") << "ab中" << "-" << mark << "ab-zhōng";
    QTest::newRow("letters after") << "中ab" << "-" << mark << "zhōng-ab";
    QTest::newRow("between characters") << "中x国" << "/" << mark << "zhōng/x/guó";
    QTest::newRow("no Chinese") << "a b,c" << "-" << mark << "a b,c";
    // Both characters count as Chinese but have no entry. Each is copied as its own piece, so a
    // separator stands between them, unlike between the letters of "ab".
    QTest::newRow("no reading: copied") << "天〇" << "-" << mark << "天-〇";
    QTest::newRow("empty") << "" << "-" << mark << "";
    QTest::newRow("empty separator") << "中国人" << "" << mark << "zhōngguórén";
    QTest::newRow("no tones") << "中国绿" << " " << PinYin::Format_NoTone << "zhong guo lv";
    QTest::newRow("tone numbers") << "中国女" << " " << PinYin::Format_ToneNumber << "zhong1 guo2 nv3";
    // Traditional characters read through their simplified forms.
    QTest::newRow("traditional phrase") << "中國人" << "-" << mark << "zhōng-guó-rén";
    QTest::newRow("traditional character") << "國" << "-" << mark << "guó";
    // Only 銀 has a simplified pair. The reading háng shows that the phrase is searched after the
    // conversion to 银行, since 行 alone would give xíng.
    QTest::newRow("traditional, letters kept") << "銀行x" << "-" << mark << "yín-háng-x";
}

void TestPinYin::text()
{
    QFETCH(QString, text);
    QFETCH(QString, separator);
    QFETCH(PinYin::Format, format);
    QFETCH(QString, pinyin);

    PinYin lookup;
    lookup.initPath(dictionaries.path());
    QCOMPARE(lookup.getPinYin(text, separator, format), pinyin);
}

void TestPinYin::isChinese_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("chinese");

    // The rows stand on both sides of each limit: the range runs from U+4E00 to U+9FA5 with both
    // ends included, and 〇 (U+3007) counts as well although it lies far outside.
    QTest::newRow("U+3007") << 0x3007 << true;
    QTest::newRow("U+3006") << 0x3006 << false;
    QTest::newRow("U+4DFF") << 0x4DFF << false;
    QTest::newRow("U+4E00") << 0x4E00 << true;
    QTest::newRow("U+9FA5") << 0x9FA5 << true;
    QTest::newRow("U+9FA6") << 0x9FA6 << false;
    QTest::newRow("a") << int('a') << false;
}

void TestPinYin::isChinese()
{
    QFETCH(int, code);
    QFETCH(bool, chinese);
    PinYin pinyin;
    QCOMPARE(pinyin.isChinese(QChar(code)), chinese);
}

void TestPinYin::traditionalAndSimplified_data()
{
    QTest::addColumn<QString>("traditional");
    QTest::addColumn<QString>("simplified");
    QTest::addColumn<QString>("backAgain");

    QTest::newRow("a pair") << "國" << "国" << "國";
    // 爲 becomes 为, but 为 goes back to 為, so converting there and back need not return the original
    // text.
    QTest::newRow("two forms: the first in order comes back") << "爲" << "为" << "為";
    QTest::newRow("not paired") << "中" << "中" << "中";
    // Characters without a pair, here 中 and 行, and the letters pass through unchanged in both
    // directions, so the length of the text stays the same.
    QTest::newRow("a text") << "中國銀行ab" << "中国银行ab" << "中國銀行ab";
    QTest::newRow("empty") << "" << "" << "";
}

void TestPinYin::traditionalAndSimplified()
{
    QFETCH(QString, traditional);
    QFETCH(QString, simplified);
    QFETCH(QString, backAgain);

    PinYin pinyin;
    pinyin.initPath(dictionaries.path());
    QCOMPARE(pinyin.getJianTi(traditional), simplified);
    QCOMPARE(pinyin.getFanTi(simplified), backAgain);
    // The overloads for a single character are checked on rows of one character only. The size
    // test also keeps at(0) away from the empty row, where it would be out of range.
    if (traditional.size() == 1) {
        QCOMPARE(pinyin.getJianTi(traditional.at(0)), simplified.at(0));
        QCOMPARE(pinyin.getFanTi(simplified.at(0)), backAgain.at(0));
    }
}

void TestPinYin::badLinesAreSkipped_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("readings"); // of 中, 国, 人

    // A good line that goes with nearly every damaged input: finding rén for 人 shows that the
    // loader went on past, or kept what came before, the bad lines.
    const QByteArray tail = QString::fromUtf8("人=rén\n").toUtf8();
    QTest::newRow("a line without '='") << QByteArray("no equals sign\n中\n") + tail << QStringList{"", "", "rén"};
    // The second line starts with a valid 中 (e4 b8 ad) but has a broken sequence in its value. The
    // line is dropped whole, rather than giving the readable part "zh".
    QTest::newRow("bytes that are not UTF-8") << QByteArray("\xff\xfe=x\n\xe4\xb8\xad=zh\xf0\x28\n") + tail
                                              << QStringList{"", "", "rén"};
    // c5 opens a two-byte character whose second byte is missing. Here the good line comes first,
    // so the damage at the end must not cost the entry already read.
    QTest::newRow("a cut character at the end") << tail + QByteArray("\xe4\xb8\xad=zh\xc5") << QStringList{"", "", "rén"};
    QTest::newRow("empty lines and blanks") << QByteArray("\n   \n\t\n") + tail << QStringList{"", "", "rén"};
    // 中 has a key but nothing after the sign, so it reads as nothing. For 国 only the part between
    // the first and second sign counts: "guó", not "guó=guo2".
    QTest::newRow("a key without value, extra parts")
        << QString::fromUtf8("中=\n国=guó=guo2\n").toUtf8() + tail << QStringList{"", "guó", "rén"};
    // The second line for 人 replaces the first and is not added to it, otherwise the result would
    // be "ren2,rén".
    QTest::newRow("a later line wins") << QString::fromUtf8("人=ren2\n").toUtf8() + tail << QStringList{"", "", "rén"};
    QTest::newRow("a byte order mark, CR LF") << QString::fromUtf8("\xef\xbb\xbf中=zhōng\r\n").toUtf8() + tail
                                              << QStringList{"zhōng", "", "rén"};
    QTest::newRow("an empty file") << QByteArray() << QStringList{"", "", ""};
}

void TestPinYin::badLinesAreSkipped()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, readings);

    QTemporaryDir dir;
    const QString one = dir.filePath(QStringLiteral("one.txt"));
    writeDictFile(one, bytes);
    PinYin pinyin;
    // Only the single-character dictionary exists. The other two paths name a file that is never
    // created, so the results depend on the tested bytes alone.
    pinyin.initDict(one, dir.filePath(QStringLiteral("none.txt")), dir.filePath(QStringLiteral("none.txt")));
    QStringList found;
    // Readings are joined to one text per character, so a character without an entry gives "" and
    // the list always has three items to compare with the row.
    for (const QChar c : QStringLiteral("中国人")) {
        found << pinyin.getPinYin(c, PinYin::Format_ToneMark).join(QLatin1Char(','));
    }
    QCOMPARE(found, readings);
}

void TestPinYin::missingFilesLeaveEmptyDictionaries()
{
    PinYin pinyin;
    pinyin.initPath(dictionaries.path());
    // Proves that the dictionaries were filled before the second load; otherwise the empty results
    // below would show nothing.
    QCOMPARE(pinyin.getPinYin(QStringLiteral("中國"), QStringLiteral(" "), PinYin::Format_ToneMark), QStringLiteral("zhōng guó"));

    // Loading again replaces every dictionary, with nothing when the files are missing.
    QTemporaryDir empty;
    pinyin.initPath(empty.path());
    // Without dictionaries the text is still cut into characters with the separator between them,
    // and 國 stays traditional because its pair is gone too.
    QCOMPARE(pinyin.getPinYin(QStringLiteral("中國"), QStringLiteral(" "), PinYin::Format_ToneMark), QStringLiteral("中 國"));
    QCOMPARE(pinyin.getJianTi(QStringLiteral("國")), QStringLiteral("國"));
    QCOMPARE(pinyin.getFanTi(QStringLiteral("国")), QStringLiteral("国"));
}

void TestPinYin::filesThatAreNoDictionaries_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint64>("size"); // -1: a named pipe
    // What the three dictionaries give: the readings of 人 (one), 银行 (a phrase of group,
    // whose 银 one lacks), and the simplified form of 國 (fanti).
    QTest::addColumn<QStringList>("found");

    // The largest size that is still read, 2,097,152 bytes. The last two rows stand on this limit
    // and one byte above it.
    const qint64 largest = 2 * 1024 * 1024;
    QTest::newRow("pinyin_one.txt a named pipe") << "pinyin_one.txt" << qint64(-1) << QStringList{"", "yín háng", "国"};
    // Without phrases, 银 has no reading and is copied, while 行 takes its first one: "银 xíng"
    // instead of "yín háng".
    QTest::newRow("pinyin_group.txt a named pipe") << "pinyin_group.txt" << qint64(-1) << QStringList{"rén", "银 xíng", "国"};
    QTest::newRow("pinyin_fanti.txt a named pipe") << "pinyin_fanti.txt" << qint64(-1) << QStringList{"rén", "yín háng", "國"};
    QTest::newRow("pinyin_one.txt of 2 MB is read") << "pinyin_one.txt" << largest << QStringList{"rén", "yín háng", "国"};
    QTest::newRow("pinyin_one.txt a byte larger") << "pinyin_one.txt" << largest + 1 << QStringList{"", "yín háng", "国"};
}

// A named pipe would hold the caller until another process wrote to it, and a file larger
// than any dictionary for seconds: each gives an empty dictionary, the others still load.
void TestPinYin::filesThatAreNoDictionaries()
{
    QFETCH(QString, name);
    QFETCH(qint64, size);
    QFETCH(QStringList, found);

    QTemporaryDir dir;
    // All three files start out good, and only the one named by the row is then replaced or
    // enlarged, so the other two show whether they still load.
    writeDictionaries(dir.path());
    const QString path = dir.filePath(name);
    std::unique_ptr<ZebTest::PipeWatch> pipe;
    if (size < 0) {
        // The ordinary file has to go first, so that the pipe can take its name.
        QVERIFY(QFile::remove(path));
        pipe.reset(new ZebTest::PipeWatch(path));
        QVERIFY(pipe->isValid());
    } else {
        // The dictionary's own lines, then lines without "=" up to the size.
        QFile file(path);
        QVERIFY(file.open(QFile::Append));
        const QByteArray filler = QByteArray(1023, '#') + '\n';
        // Whole lines of 1024 bytes are added while they fit. The dictionary has 95 bytes in
        // UTF-8, so for 2,097,152 bytes 2047 lines fit and 929 bytes are left for the last write.
        while (file.size() + filler.size() <= size) {
            QCOMPARE(file.write(filler), qint64(filler.size()));
        }
        const qint64 rest = size - file.size();
        QVERIFY(rest >= 0);
        QCOMPARE(file.write(QByteArray(int(rest), '#')), rest);
        file.close();
        // Checks the size on disk after closing, because one byte more or less would put the row
        // on the wrong side of the limit.
        QCOMPARE(QFileInfo(path).size(), size);
    }

    PinYin pinyin;
    pinyin.initPath(dir.path());
    if (pipe) {
        QVERIFY2(!pipe->blocked(), "the dictionary was read from the pipe");
    }
    // One probe for each dictionary, in the order of the expected list: a character, a phrase, and
    // a traditional character.
    QCOMPARE((QStringList{pinyin.getPinYin(QChar(0x4EBA), PinYin::Format_ToneMark).join(QLatin1Char(',')),
                          pinyin.getPinYin(QStringLiteral("银行"), QStringLiteral(" "), PinYin::Format_ToneMark),
                          pinyin.getJianTi(QStringLiteral("國"))}),
             found);
}

void TestPinYin::currentFolderByDefault()
{
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dictionaries.path()));
    PinYin pinyin;
    pinyin.initDict();
    // The current folder belongs to the whole process, so it is restored straight after loading
    // and before the comparisons, which leave the function when they fail. The lookups below also
    // show that the files are not needed any more.
    QVERIFY(QDir::setCurrent(before));
    QCOMPARE(pinyin.getPinYin(QStringLiteral("银行"), QStringLiteral(" "), PinYin::Format_ToneNumber),
             QStringLiteral("yin2 hang2"));
    QCOMPARE(pinyin.getJianTi(QChar(0x570B)), QChar(0x56FD)); // 國 -> 国
}

void TestPinYin::localeEncoding()
{
    // A system whose locale is GB18030 has its dictionaries in GB18030.
    QTextCodec *gb = QTextCodec::codecForName("GB18030");
    QVERIFY(gb);
    // Set before both writing and loading, so that the files and the loader agree. GB18030 can
    // encode all of Unicode, so the vowels with tone marks survive the round trip.
    QTextCodec::setCodecForLocale(gb);
    QTemporaryDir dir;
    writeDictionaries(dir.path());
    PinYin pinyin;
    pinyin.initPath(dir.path());
    // Back to UTF-8 before the comparison: a failing QCOMPARE returns at once and would leave
    // GB18030 set for the tests that follow.
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    QCOMPARE(pinyin.getPinYin(QStringLiteral("中国人民"), QStringLiteral(" "), PinYin::Format_ToneMark),
             QStringLiteral("zhōng guó rén mín"));
}

void TestPinYin::singleInstance()
{
    PinYin *first = PinYin::Instance();
    QVERIFY(first);
    QCOMPARE(PinYin::Instance(), first);
    // Without a parent, no other QObject deletes the shared instance along with its children.
    QVERIFY(!first->parent());
}

void TestPinYin::installedDictionaries_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<PinYin::Format>("format");
    QTest::addColumn<QString>("pinyin");

    // Words whose first character reads otherwise on its own (重 zhòng, 长 zhǎng, 乐 lè,
    // 行 xíng, 会 huì, 厦 shà).
    const PinYin::Format mark = PinYin::Format_ToneMark;
    QTest::newRow("重庆") << "重庆" << mark << "chóng qìng";
    QTest::newRow("长城") << "长城" << mark << "cháng chéng";
    QTest::newRow("音乐") << "音乐" << mark << "yīn yuè";
    QTest::newRow("银行") << "银行" << mark << "yín háng";
    QTest::newRow("会计") << "会计" << mark << "kuài jì";
    QTest::newRow("厦门") << "厦门" << mark << "xià mén";
    // Two phrases in a row are each found, and nothing marks the border between them: the
    // separator is the same as within a phrase.
    QTest::newRow("tone numbers") << "重庆长城" << PinYin::Format_ToneNumber << "chong2 qing4 chang2 cheng2";
    QTest::newRow("no tones") << "音乐会计" << PinYin::Format_NoTone << "yin yue kuai ji";
    QTest::newRow("traditional") << "會計長城" << mark << "kuài jì cháng chéng";
    // Phrases are found in the middle of a text as well: 银行 and 会计 are read as words, the
    // characters around them one by one. The full stop is copied as a piece of its own, with a
    // separator before it.
    QTest::newRow("in a sentence") << "他在银行当会计。" << mark << "tā zài yín háng dāng kuài jì 。";
}

void TestPinYin::installedDictionaries()
{
    QFETCH(QString, text);
    QFETCH(PinYin::Format, format);
    QFETCH(QString, pinyin);

    // Uses the member loaded once in initTestCase, so the installed files are not read again for
    // each row.
    QCOMPARE(installed.getPinYin(text, QStringLiteral(" "), format), pinyin);
}

void TestPinYin::installedCharacterReadings()
{
    // The first reading, zhòng, is the one a text falls back to; chóng in 重庆 therefore has to come
    // from a phrase.
    QCOMPARE(installed.getPinYin(QChar(0x91CD), PinYin::Format_ToneMark), (QStringList{"zhòng", "chóng", "tóng"})); // 重
    QCOMPARE(installed.getPinYin(QChar(0x3007), PinYin::Format_ToneNumber), QStringList{"ling2"}); // 〇
    QCOMPARE(installed.getJianTi(QStringLiteral("中國銀行")), QStringLiteral("中国银行"));
    QCOMPARE(installed.getFanTi(QStringLiteral("银行")), QStringLiteral("銀行"));
    // 乾 is simplified as well as traditional: it is not turned into 干.
    QCOMPARE(installed.getJianTi(QChar(0x4E7E)), QChar(0x4E7E));
}

ZEB_TEST(TestPinYin)
#include "tst_pinyin.moc"
