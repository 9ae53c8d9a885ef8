/*
 * Checks two separate lookups of ZhToPY: initials, which need no file, and full readings, which
 * are empty until a readings file is loaded. In that file entries are separated by single spaces,
 * and the position of an entry decides its character, counted from U+4E00 up to U+9FA5. The tests
 * build a fresh ZhToPY each time, load either the real file or a small one written to a temporary
 * folder, and compare the texts it returns. Several of them load twice, to show whether a file
 * that cannot be used leaves the earlier readings in place.
 */
#include "zhtopy.h"
#include "heapbytes.h"
#include "pipewatch.h"
#include "zebtest.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The path is a macro set from outside the source. It has to be a string literal, because
// QStringLiteral takes nothing else.
QString readingsFile()
{
    return QStringLiteral(ZEB_ZHTOPY_READINGS);
}

// A readings file of the given bytes in `dir`.
QString writeFile(const QTemporaryDir &dir, const QByteArray &content)
{
    // The name is fixed, so a second call for the same folder overwrites the first file; tests
    // that need two files choose another name for the second.
    const QString path = dir.filePath(QStringLiteral("zhtopy.txt"));
    QFile file(path);
    if (!file.open(QFile::WriteOnly | QFile::Truncate) || file.write(content) != content.size()) {
        qFatal("cannot write %s", qPrintable(path));
    }
    return path;
}

} // namespace

class TestZhToPY : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void initials_data();
    void initials();
    void fixedRows_data();
    void fixedRows();
    void everyCharacterHasOneLetter();
    void readings_data();
    void readings();
    void readingsMatchInitials();
    void withoutFile();
    void shortFile_data();
    void shortFile();
    void fileFormat_data();
    void fileFormat();
    void unreadableFileKeepsReadings();
    void filesThatAreNotRead_data();
    void filesThatAreNotRead();
    void entriesPastTheTableAreNotKept();
    void singleInstance();
};

void TestZhToPY::initTestCase()
{
    // The lookup reads "config/zhtopy.txt" beside the application; the test executable
    // has none there, so every fresh lookup starts without readings.
    QVERIFY(!QFile::exists(QCoreApplication::applicationDirPath() + QStringLiteral("/config/zhtopy.txt")));
    // Checked here because loading a missing file reports nothing: without this, the tests would
    // fail later with empty readings and no hint of the cause.
    QVERIFY(QFile::exists(readingsFile()));
}

void TestZhToPY::initials_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("letter");

    // Each Chinese character gives the initial of its reading (中 Z, 国 G), Latin letters are put in
    // upper case and digits are kept. The third column is the first character of the key.
    QTest::newRow("Chinese, Latin and digits") << QStringLiteral("中国abc12") << QStringLiteral("ZGABC12") << QStringLiteral("Z");
    QTest::newRow("punctuation dropped") << QStringLiteral("Hello, 世界!") << QStringLiteral("HELLOSJ") << QStringLiteral("H");
    QTest::newRow("seven characters") << QStringLiteral("中华人民共和国") << QStringLiteral("ZHRMGHG") << QStringLiteral("Z");
    QTest::newRow("digit first") << QStringLiteral("3号") << QStringLiteral("3H") << QStringLiteral("3");
    QTest::newRow("full-width brackets") << QStringLiteral("（刘）") << QStringLiteral("L") << QStringLiteral("L");
    QTest::newRow("upper case kept") << QStringLiteral("A1中") << QStringLiteral("A1Z") << QStringLiteral("A");
    QTest::newRow("last character of the table") << QString(QChar(0x9FA5)) << QStringLiteral("Y") << QStringLiteral("Y");
    // Characters outside U+4E00 to U+9FA5 that are neither Latin letters nor digits are dropped,
    // so the key of this text is empty.
    QTest::newRow("just past the table") << QString(QChar(0x9FA6)) << QString() << QString();
    QTest::newRow("just before the table") << QString(QChar(0x4DFF)) << QString() << QString();
    QTest::newRow("spaces and punctuation only") << QStringLiteral(" ,.!? （）、") << QString() << QString();
    // U+20000 is stored as two surrogates. Neither leaves anything in the key, and the x after
    // them is still read.
    QTest::newRow("outside the basic plane") << QStringLiteral("\U00020000x") << QStringLiteral("X") << QStringLiteral("X");
    // An empty key has no first letter: the letter of an empty text is empty.
    QTest::newRow("empty text") << QString() << QString() << QString();
}

void TestZhToPY::initials()
{
    QFETCH(QString, text);
    QFETCH(QString, key);
    QFETCH(QString, letter);

    ZhToPY pinyin;
    // No readings are loaded, so both results come from the initials alone.
    QCOMPARE(pinyin.zhToJP(text), key);
    QCOMPARE(pinyin.zhToZM(text), letter);
}

void TestZhToPY::fixedRows_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("letter");

    // Spot checks, including both ends of the table. U is the letter of the last two characters
    // and marks those without a Mandarin reading, since no pinyin syllable starts with it.
    const QList<QPair<int, char>> rows = {
        {0x4E00, 'Y'}, {0x4E01, 'D'}, {0x4E03, 'Q'}, {0x4E07, 'W'}, {0x4E0D, 'B'}, {0x4E2D, 'Z'},
        {0x5076, 'O'}, {0x5218, 'L'}, {0x56FD, 'G'}, {0x5F20, 'Z'}, {0x738B, 'W'}, {0x884C, 'H'},
        {0x957F, 'Z'}, {0x963F, 'A'}, {0x9EC4, 'H'}, {0x9FA4, 'X'}, {0x9FA5, 'Y'},
        {0x8002, 'U'}, {0x88B0, 'U'},
    };
    for (const auto &row : rows) {
        QTest::newRow(qPrintable(QStringLiteral("U+%1 %2").arg(row.first, 4, 16).toUpper().arg(QChar(row.first))))
            << row.first << QString(QLatin1Char(row.second));
    }
}

void TestZhToPY::fixedRows()
{
    QFETCH(int, code);
    QFETCH(QString, letter);

    ZhToPY pinyin;
    QCOMPARE(pinyin.zhToJP(QString(QChar(code))), letter);
}

void TestZhToPY::everyCharacterHasOneLetter()
{
    QString all;
    for (int code = 0x4E00; code <= 0x9FA5; ++code) {
        all += QChar(code);
    }
    ZhToPY pinyin;
    const QString key = pinyin.zhToJP(all);
    // 0x9FA5 - 0x4E00 + 1 is 20902. The equal size also means that no character was dropped, so
    // position i in the key belongs to U+4E00 + i in the loop below.
    QCOMPARE(key.size(), 20902);
    for (int i = 0; i < key.size(); ++i) {
        const QChar letter = key.at(i);
        QVERIFY2(letter >= QLatin1Char('A') && letter <= QLatin1Char('Z') && letter != QLatin1Char('I')
                     && letter != QLatin1Char('V'),
                 qPrintable(QStringLiteral("U+%1 gives %2").arg(0x4E00 + i, 4, 16).arg(letter)));
    }
}

void TestZhToPY::readings_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("readings");

    QTest::newRow("Latin around a character") << QStringLiteral("a中b") << QStringLiteral("a zhong b");
    // Every character is a piece, the space included, and pieces are joined with a space: "a", " "
    // and "b" give three spaces in a row.
    QTest::newRow("a space is a piece") << QStringLiteral("a b") << QStringLiteral("a   b");
    QTest::newRow("a phrase") << QStringLiteral("中华人民共和国") << QStringLiteral("zhong hua ren min gong he guo");
    // Each character has one fixed entry and no phrases are searched: 行 reads hang here because
    // that is its entry, not because 银 stands before it.
    QTest::newRow("the reading of the table") << QStringLiteral("银行") << QStringLiteral("yin hang");
    QTest::newRow("u with umlaut typed v") << QStringLiteral("女绿") << QStringLiteral("nv lv");
    // Unlike the initials, readings leave Latin letters in their case, and each letter is a piece
    // of its own.
    QTest::newRow("case kept") << QStringLiteral("Ab") << QStringLiteral("A b");
    QTest::newRow("first and last of the table") << QStringLiteral("一龥") << QStringLiteral("yi yu");
    QTest::newRow("outside the table") << QString(QChar(0x9FA6)) + QChar(0x4DFF) << QString(QChar(0x9FA6)) + ' ' + QChar(0x4DFF);
    QTest::newRow("no Mandarin reading") << QStringLiteral("兙") << QStringLiteral("兙");
    // The two surrogates have to stay together; a space between them would leave two invalid
    // halves.
    QTest::newRow("surrogate pair one piece") << QStringLiteral("a\U00020000b") << QStringLiteral("a \U00020000 b");
    QTest::newRow("empty") << QString() << QString();
}

void TestZhToPY::readings()
{
    QFETCH(QString, text);
    QFETCH(QString, readings);

    ZhToPY pinyin;
    pinyin.loadPY(readingsFile());
    QCOMPARE(pinyin.zhToPY(text), readings);
}

void TestZhToPY::readingsMatchInitials()
{
    // The two tables come from one source: each reading starts with its character's
    // initial, except where the initial marks a character without a Mandarin reading.
    QFile file(readingsFile());
    QVERIFY(file.open(QFile::ReadOnly));
    // Splitting at every single space keeps empty parts, so a doubled space or one at the end
    // would change the count checked below.
    const QStringList entries = QString::fromUtf8(file.readAll()).split(QLatin1Char(' '));
    QCOMPARE(entries.size(), 20902);

    ZhToPY pinyin;
    for (int i = 0; i < entries.size(); ++i) {
        const QString letter = pinyin.zhToJP(QString(QChar(0x4E00 + i)));
        const QString reading = entries.at(i);
        QVERIFY2(!reading.isEmpty() && !reading.contains(QLatin1Char('\n')), qPrintable(QString::number(i)));
        // For example, entry 45 belongs to U+4E2D 中: its reading "zhong" starts with its initial
        // Z. Characters marked U are exempt, as there is no reading to compare with.
        QVERIFY2(letter == QLatin1String("U") || reading.left(1).toUpper() == letter,
                 qPrintable(QStringLiteral("U+%1: %2 and %3").arg(0x4E00 + i, 4, 16).arg(reading, letter)));
    }
}

void TestZhToPY::withoutFile()
{
    ZhToPY pinyin;
    QCOMPARE(pinyin.zhToPY(QStringLiteral("中")), QString());
    // Without any readings the result is empty even for plain letters, which need no entry. Once a
    // file is loaded, even a short one, characters without an entry stand for themselves.
    QCOMPARE(pinyin.zhToPY(QStringLiteral("abc")), QString());
    QCOMPARE(pinyin.zhToJP(QStringLiteral("中")), QStringLiteral("Z"));
    QCOMPARE(pinyin.zhToZM(QStringLiteral("中")), QStringLiteral("Z"));
}

void TestZhToPY::shortFile_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("readings");

    // The file holds the readings of U+4E00 to U+4E02 only.
    QTest::newRow("inside the file") << QStringLiteral("一丁丂") << QStringLiteral("yi ding kao");
    // 七 is U+4E03, position 3, while the three entries cover positions 0 to 2. It is inside the
    // table but past the file, so it is copied.
    QTest::newRow("first past the file") << QStringLiteral("七") << QStringLiteral("七");
    QTest::newRow("last of the table") << QStringLiteral("一龥") << QStringLiteral("yi 龥");
    QTest::newRow("mixed") << QStringLiteral("a一七b") << QStringLiteral("a yi 七 b");
}

void TestZhToPY::shortFile()
{
    QFETCH(QString, text);
    QFETCH(QString, readings);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    ZhToPY pinyin;
    pinyin.loadPY(writeFile(dir, "yi ding kao"));
    QCOMPARE(pinyin.zhToPY(text), readings);
}

void TestZhToPY::fileFormat_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("readings"); // of 一丁丂七

    // Only spaces separate entries. The first one is "yi\nding", so the later ones move up: 丁 gets
    // "kao", 丂 gets "qi", and nothing is left for 七.
    QTest::newRow("line breaks stay in the entries") << QByteArray("yi\nding kao qi")
                                                      << QStringLiteral("yi\nding kao qi 七");
    QTest::newRow("CR LF reads as LF") << QByteArray("yi\r\nding kao qi") << QStringLiteral("yi\nding kao qi 七");
    // The entries are "yi", "", "ding" and "kao". The empty one belongs to 丁 and still takes its
    // place between two separators, which is why the result has two spaces as well.
    QTest::newRow("two spaces give an empty entry") << QByteArray("yi  ding kao") << QStringLiteral("yi  ding kao");
    // The length is given because the constructor would otherwise stop at the NUL itself, and the
    // bytes after it would never reach the file.
    QTest::newRow("the text ends at a NUL byte") << QByteArray("yi ding\0kao qi", 14) << QStringLiteral("yi ding 丂 七");
    QTest::newRow("UTF-8 readings") << QByteArray("yī dīng kǎo qī") << QStringLiteral("yī dīng kǎo qī");
    // An empty file is one empty entry: the first character reads as nothing.
    QTest::newRow("empty file") << QByteArray() << QStringLiteral(" 丁 丂 七");
}

void TestZhToPY::fileFormat()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, readings);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    ZhToPY pinyin;
    pinyin.loadPY(writeFile(dir, content));
    QCOMPARE(pinyin.zhToPY(QStringLiteral("一丁丂七")), readings);
}

void TestZhToPY::unreadableFileKeepsReadings()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    ZhToPY pinyin;
    pinyin.loadPY(writeFile(dir, "yi"));
    // A path that does not exist must not clear the readings loaded just before.
    pinyin.loadPY(dir.filePath(QStringLiteral("missing.txt")));
    QCOMPARE(pinyin.zhToPY(QStringLiteral("一")), QStringLiteral("yi"));

    // A load that works after a failed one replaces the readings: 丁 had no entry in the short file
    // and has one now.
    pinyin.loadPY(readingsFile());
    QCOMPARE(pinyin.zhToPY(QStringLiteral("一丁")), QStringLiteral("yi ding"));
}

void TestZhToPY::filesThatAreNotRead_data()
{
    // Either "pipe", "folder" or "one", or a number: the size in bytes of the text up to the end
    // of the last entry.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("readings"); // of 一丁丂龥, after "yi" was loaded

    const int largest = 2 * 1024 * 1024;
    QTest::newRow("named pipe") << "pipe" << QStringLiteral("yi 丁 丂 龥");
    QTest::newRow("folder") << "folder" << QStringLiteral("yi 丁 丂 龥");
    // The bound counts the text up to the space after the table's last entry.
    QTest::newRow("entries of 2 MB in all") << QString::number(largest) << QStringLiteral("ding ding ding last");
    QTest::newRow("a byte more") << QString::number(largest + 1) << QStringLiteral("yi 丁 丂 龥");
    // A single entry without any space, so the bound has to hold within an entry and not just when
    // one is complete.
    QTest::newRow("one entry of a byte more") << QStringLiteral("one") << QStringLiteral("yi 丁 丂 龥");
}

// A named pipe would hold the lookup until another process wrote to it; a folder cannot be
// read; a file whose entries run on past any readings file would be held in memory whole.
// All of them leave the readings as they were.
void TestZhToPY::filesThatAreNotRead()
{
    QFETCH(QString, kind);
    QFETCH(QString, readings);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    ZhToPY pinyin;
    // Loaded first so that a refused file can be told from a cleared table: "yi" must still be
    // there for 一.
    pinyin.loadPY(writeFile(dir, "yi"));

    const QString path = dir.filePath(QStringLiteral("other.txt"));
    std::unique_ptr<ZebTest::PipeWatch> pipe;
    if (kind == "pipe") {
        pipe.reset(new ZebTest::PipeWatch(path));
        QVERIFY(pipe->isValid());
    } else if (kind == "folder") {
        // The folder takes the name of the file, so the path exists but has no content to read.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("other.txt")));
    } else if (kind == "one") {
        QFile file(path);
        QVERIFY(file.open(QFile::WriteOnly));
        QCOMPARE(file.write(QByteArray(2 * 1024 * 1024 + 1, 'x')), qint64(2 * 1024 * 1024 + 1));
    } else {
        // 20,902 entries "ding" and a last one that pads the text to the size, then more.
        const int size = kind.toInt();
        // These entries cover U+4E00 to U+9FA4 and take 20901 * 5 = 104,505 bytes. The padded
        // "last" therefore belongs to U+9FA5 龥 and brings the text to the wanted size.
        QByteArray text = QByteArray("ding ").repeated(20901);
        text += QByteArray("last").leftJustified(size - text.size(), '_');
        QCOMPARE(text.size(), size);
        QFile file(path);
        QVERIFY(file.open(QFile::WriteOnly));
        // The 15 bytes start with the space that ends the last entry. They make the file larger
        // than 2 MB in either case, yet the smaller one must still load, as only the text before
        // that space counts.
        QCOMPARE(file.write(text + " past the table"), qint64(text.size() + 15));
    }
    pinyin.loadPY(path);
    if (pipe) {
        QVERIFY2(!pipe->blocked(), "the readings were read from the pipe");
    }
    QString found = pinyin.zhToPY(QStringLiteral("一丁丂龥"));
    // Removes the padding of the last entry, nearly 2 MB of underscores, so that it can be
    // compared as "last".
    found.replace(QRegularExpression(QStringLiteral("_+")), QString());
    QCOMPARE(found, readings);
}

// Only the entries the table has characters for are kept: a file of a million more costs
// what a real readings file does.
void TestZhToPY::entriesPastTheTableAreNotKept()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QByteArray text;
    // Entry i is "e" and its own number, so a reading shows which position it came from.
    for (int i = 0; i < 20902; ++i) {
        text += 'e' + QByteArray::number(i) + ' ';
    }
    text += QByteArray("x ").repeated(1000000);

    ZhToPY pinyin;
    const QString path = writeFile(dir, text);
    // Measured after the text and the file are made, so that the difference covers what loading
    // keeps and not the test's own buffers.
    const qint64 before = ZebTest::heapBytes();
    pinyin.loadPY(path);
    const qint64 held = ZebTest::heapBytes() - before;
    // A million extra strings, each with its own block on the heap, would go far beyond 8 MB.
    QVERIFY2(held < 8 * 1024 * 1024, qPrintable(QStringLiteral("%1 bytes held").arg(held)));
    // The last character, U+9FA5, is at position 20901. The file is longer than 2 MB in total and
    // is read all the same, because its surplus lies past the table.
    QCOMPARE(pinyin.zhToPY(QStringLiteral("一龥")), QStringLiteral("e0 e20901"));
}

void TestZhToPY::singleInstance()
{
    ZhToPY *first = ZhToPY::Instance();
    QVERIFY(first);
    QCOMPARE(ZhToPY::Instance(), first);
    QVERIFY(!first->parent());
    // The shared instance gives initials at once, without a call to loadPY.
    QCOMPARE(first->zhToJP(QStringLiteral("张三")), QStringLiteral("ZS"));
}

ZEB_TEST(TestZhToPY)
#include "tst_zhtopy.moc"
