#include "verifiedcode.h"
#include "zebtest.h"

#include <QPainter>
#include <QRegularExpression>
#include <QtTest>

#include <functional>

namespace {

bool madeOfCodeCharacters(const QString &code)
{
    static const QRegularExpression alphabet(QStringLiteral("\\A[0-9a-zA-Z]*\\z"));
    return alphabet.match(code).hasMatch();
}

// Pixels that are painted at all, and those of a colour near `hue`.
int painted(const QImage &image, int hue = -1)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = ZebTest::pixel(image, x, y);
            if (c.alpha() < 200) {
                continue;
            }
            const int h = c.hsvHue();
            if (hue < 0 || (h >= 0 && qMin(qAbs(h - hue), 360 - qAbs(h - hue)) <= 8 && c.hsvSaturation() > 200)) {
                ++count;
            }
        }
    }
    return count;
}

// A captcha whose code can be drawn straight onto any painter, as a paint draws it.
class OpenCaptcha : public VerifiedCode
{
public:
    using VerifiedCode::drawCode;
};

// Draws a captcha's code in its own paint, with nothing kept.
class CodeStamp : public QWidget
{
public:
    explicit CodeStamp(OpenCaptcha *captcha) : captcha(captcha) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        captcha->drawCode(&painter);
    }

private:
    OpenCaptcha *captcha;
};

using CaptchaChange = std::function<void(OpenCaptcha *)>;

} // namespace

Q_DECLARE_METATYPE(CaptchaChange)

class TestVerifiedCode : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void codeLength_data();
    void codeLength();
    void codeStaysWhileNoiseMoves();
    void newCodes();
    void twoCaptchasDiffer();
    void sharedGeneratorLeftAlone();
    void noiseAndLinesCounts_data();
    void noiseAndLinesCounts();
    void codeHues_data();
    void codeHues();
    void keptCodeFollowsChanges_data();
    void keptCodeFollowsChanges();
};

void TestVerifiedCode::defaults()
{
    VerifiedCode captcha;
    QCOMPARE(captcha.getCodeLen(), 4);
    QCOMPARE(captcha.getNoiseCount(), 20);
    QCOMPARE(captcha.getLineCount(), 5);
    QCOMPARE(captcha.getCode().size(), 4);
    QVERIFY(madeOfCodeCharacters(captcha.getCode()));
    QCOMPARE(captcha.font().family(), QStringLiteral("Arial"));
    QCOMPARE(captcha.font().pointSize(), 20);
    QVERIFY(!captcha.font().bold());
    QVERIFY(!captcha.font().italic());
    QCOMPARE(captcha.sizeHint(), QSize(100, 50));
    QCOMPARE(captcha.minimumSizeHint(), QSize(20, 20));
}

void TestVerifiedCode::codeLength_data()
{
    QTest::addColumn<int>("codeLen");
    QTest::addColumn<int>("length");

    QTest::newRow("6") << 6 << 6;
    QTest::newRow("17 starts the wave again") << 17 << 17;
    QTest::newRow("0 gives an empty code") << 0 << 0;
    QTest::newRow("negative gives an empty code") << -3 << 0;
    QTest::newRow("the most a code takes") << VerifiedCode::maxCodeLen << VerifiedCode::maxCodeLen;
    QTest::newRow("INT_MAX is held to the most") << std::numeric_limits<int>::max() << VerifiedCode::maxCodeLen;
}

void TestVerifiedCode::codeLength()
{
    QFETCH(int, codeLen);
    QFETCH(int, length);

    VerifiedCode captcha;
    captcha.setCodeLen(codeLen);
    QCOMPARE(captcha.getCodeLen(), codeLen);
    QCOMPARE(captcha.getCode().size(), length);
    QVERIFY(madeOfCodeCharacters(captcha.getCode()));
    QVERIFY(!ZebTest::render(&captcha, 100, 50).isNull());
}

void TestVerifiedCode::codeStaysWhileNoiseMoves()
{
    VerifiedCode captcha;
    const QString code = captcha.getCode();
    const QImage first = ZebTest::render(&captcha, 100, 50);
    const QImage second = ZebTest::render(&captcha, 100, 50);
    QVERIFY(first != second);
    ZebTest::render(&captcha, 300, 120);
    QCOMPARE(captcha.getCode(), code);
}

void TestVerifiedCode::newCodes()
{
    VerifiedCode captcha;
    captcha.setCodeLen(24);
    const QString before = captcha.getCode();
    QCOMPARE(before.size(), 24);
    // Setting the same length keeps the code; loadCode() replaces it (the same 24
    // characters again are as likely as guessing them).
    captcha.setCodeLen(24);
    QCOMPARE(captcha.getCode(), before);
    captcha.loadCode();
    QCOMPARE(captcha.getCode().size(), 24);
    QVERIFY(captcha.getCode() != before);
    QVERIFY(madeOfCodeCharacters(captcha.getCode()));
}

void TestVerifiedCode::twoCaptchasDiffer()
{
    VerifiedCode first;
    VerifiedCode second;
    first.setCodeLen(16);
    second.setCodeLen(16);
    QVERIFY(first.getCode() != second.getCode());

    // Over many codes every one of the 62 characters turns up, and nothing else.
    VerifiedCode many;
    many.setCodeLen(VerifiedCode::maxCodeLen);
    QSet<QChar> seen;
    for (const QChar c : many.getCode()) {
        seen.insert(c);
    }
    QCOMPARE(seen.size(), 62);
}

// Qt's shared pseudo-random generator (qsrand/qrand) is deprecated but still in use by
// applications: a captcha must neither reseed it nor draw from it.
void TestVerifiedCode::sharedGeneratorLeftAlone()
{
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    qsrand(1234);
    const QList<int> expected{qrand(), qrand(), qrand()};

    qsrand(1234);
    VerifiedCode captcha;
    ZebTest::render(&captcha, 100, 50);
    captcha.loadCode();
    const QList<int> after{qrand(), qrand(), qrand()};
    QT_WARNING_POP
    QCOMPARE(after, expected);
}

void TestVerifiedCode::noiseAndLinesCounts_data()
{
    QTest::addColumn<int>("noiseCount");
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<bool>("anything");

    QTest::newRow("none: the parent shows through") << 0 << 0 << false;
    QTest::newRow("negative counts draw nothing") << -5 << -1 << false;
    QTest::newRow("noise points only") << 50 << 0 << true;
    QTest::newRow("lines only") << 0 << 3 << true;
    QTest::newRow("INT_MAX is drawn as the most") << std::numeric_limits<int>::max() << std::numeric_limits<int>::max() << true;
}

void TestVerifiedCode::noiseAndLinesCounts()
{
    QFETCH(int, noiseCount);
    QFETCH(int, lineCount);
    QFETCH(bool, anything);

    VerifiedCode captcha;
    captcha.setCodeLen(0);
    captcha.setNoiseCount(noiseCount);
    captcha.setLineCount(lineCount);
    QCOMPARE(captcha.getNoiseCount(), noiseCount);
    QCOMPARE(captcha.getLineCount(), lineCount);
    const QImage image = ZebTest::render(&captcha, 100, 50);
    QCOMPARE(painted(image) > 0, anything);
}

void TestVerifiedCode::codeHues_data()
{
    QTest::addColumn<int>("codeLen");
    QTest::addColumn<QList<int>>("present");
    QTest::addColumn<int>("dominant");

    // The characters run from blue (hue 240) down to red (hue 0) and start again at the
    // seventeenth; the straight copy over them takes the last character's hue, so that hue
    // covers the most pixels.  The fifth and thirteenth characters (hues 176 and 48) stand
    // highest and lowest on the wave, clear of the straight copy; the first sits on the
    // baseline, where the copy may hide it.
    QTest::newRow("one character: blue") << 1 << QList<int>{240} << 240;
    QTest::newRow("sixteen: blue to red, the copy red") << 16 << QList<int>{176, 48, 0} << 0;
    QTest::newRow("seventeen: the copy blue again") << 17 << QList<int>{176, 48, 240} << 240;
}

void TestVerifiedCode::codeHues()
{
    QFETCH(int, codeLen);
    QFETCH(QList<int>, present);
    QFETCH(int, dominant);

    VerifiedCode captcha;
    captcha.setNoiseCount(0);
    captcha.setLineCount(0);
    captcha.setCodeLen(codeLen);
    const QImage image = ZebTest::render(&captcha, 40 * codeLen + 40, 80);
    for (int hue : present) {
        QVERIFY2(painted(image, hue) > 0, qPrintable(QStringLiteral("no pixel of hue %1").arg(hue)));
    }
    const int other = dominant == 0 ? 240 : 0;
    QVERIFY(painted(image, dominant) > painted(image, other));
    if (codeLen == 1) {
        // Nothing but the code is drawn, and both drawings of one character share its hue.
        QCOMPARE(painted(image, 240), painted(image));
    }
}

void TestVerifiedCode::keptCodeFollowsChanges_data()
{
    QTest::addColumn<CaptchaChange>("change");
    QTest::addColumn<QSize>("size");

    QTest::newRow("as made") << CaptchaChange([](OpenCaptcha *) {}) << QSize(120, 60);
    QTest::newRow("a new code") << CaptchaChange([](OpenCaptcha *captcha) { captcha->loadCode(); }) << QSize(120, 60);
    QTest::newRow("a longer code") << CaptchaChange([](OpenCaptcha *captcha) { captcha->setCodeLen(7); })
                                   << QSize(120, 60);
    QTest::newRow("no code") << CaptchaChange([](OpenCaptcha *captcha) { captcha->setCodeLen(0); }) << QSize(120, 60);
    QTest::newRow("another font")
        << CaptchaChange([](OpenCaptcha *captcha) { captcha->setFont(QFont(QStringLiteral("DejaVu Serif"), 26)); })
        << QSize(120, 60);
    QTest::newRow("another size") << CaptchaChange([](OpenCaptcha *) {}) << QSize(210, 90);
}

void TestVerifiedCode::keptCodeFollowsChanges()
{
    QFETCH(CaptchaChange, change);
    QFETCH(QSize, size);

    // The code is painted once and laid over each paint's noise: after a paint, a change
    // shows on the next one exactly as the code drawn afresh.
    for (qreal ratio : {1.0, 2.0}) {
        OpenCaptcha captcha;
        captcha.setNoiseCount(0);
        captcha.setLineCount(0);
        const QColor ground(240, 230, 200);
        ZebTest::renderAt(&captcha, QSize(120, 60), ratio, ground);
        change(&captcha);
        const QImage kept = ZebTest::renderAt(&captcha, size, ratio, ground);

        // The same code drawn in a widget's own paint, as the captcha painted it each time.
        CodeStamp stamp(&captcha);
        stamp.setFont(captcha.font());
        const QImage expected = ZebTest::renderAt(&stamp, size, ratio, ground);
        QVERIFY2(ZebTest::largestDifference(kept, expected) <= 2, qPrintable(QStringLiteral("ratio %1").arg(ratio)));
    }
}

ZEB_TEST(TestVerifiedCode)
#include "tst_verifiedcode.moc"
