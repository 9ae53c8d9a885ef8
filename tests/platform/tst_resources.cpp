#include "gaugearc.h"
#include "zebtest.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QtTest>

// What every control relies on from the library as a whole: the embedded trees are there
// as soon as the library is loaded, and the Windows font families resolve to fonts that
// have the glyphs the controls draw.
class TestResources : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void iconFontEmbedded();
    void fontFamilies_data();
    void fontFamilies();
};

void TestResources::iconFontEmbedded()
{
    // Linking the library is enough: no control needs to exist for its trees to register.
    QFile file(QStringLiteral(":/image/fontawesome-webfont.ttf"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    QVERIFY(data.size() > 50000);
    const int id = QFontDatabase::addApplicationFontFromData(data);
    QVERIFY(id >= 0);
    QCOMPARE(QFontDatabase::applicationFontFamilies(id), QStringList{QStringLiteral("FontAwesome")});

    // 0xF067 is the "plus" glyph in FontAwesome 4.x.
    QFont font(QStringLiteral("FontAwesome"));
    QVERIFY(QFontMetrics(font).inFont(QChar(0xF067)));
    QFontDatabase::removeApplicationFont(id);
    GaugeArc keepLinked;
    Q_UNUSED(keepLinked)
}

void TestResources::fontFamilies_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("text");
    QTest::newRow("Microsoft Yahei draws Chinese") << QStringLiteral("Microsoft Yahei") << QStringLiteral("农历正月初一");
    QTest::newRow("Arial draws Latin") << QStringLiteral("Arial") << QStringLiteral("0123456789.%");
}

void TestResources::fontFamilies()
{
    QFETCH(QString, family);
    QFETCH(QString, text);
    const QFont font(family);
    const QFontMetrics metrics(font);
    for (const QChar c : text) {
        QVERIFY2(metrics.inFont(c), qPrintable(QStringLiteral("%1 has no glyph for %2 (resolved to %3)")
                                                   .arg(family, c, QFontInfo(font).family())));
    }
}

ZEB_TEST(TestResources)
#include "tst_resources.moc"
