#include "childplaces.h"
#include "fixedsource.h"
#include "gaugekinds.h"
#include "zebtest.h"

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <QtTest>

#include <memory>

// Every gauge shows through its holders what its drawing steps paint in place wherever it
// lands on the pixels: at ratios such as 1.25 and 1.5 a child's origin falls between two
// pixels, and a picture kept at another place within a pixel would show a pixel over.
class TestGaugePlaces : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void gaugeShowsThePaintInPlace_data();
    void gaugeShowsThePaintInPlace();
};

void TestGaugePlaces::gaugeShowsThePaintInPlace_data()
{
    QTest::addColumn<QString>("gauge");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QPoint>("offset");

    QStringList names;
    for (const GaugeKind &kind : gaugeKinds()) {
        names << QString(kind.name);
    }
    names << QStringLiteral("GaugeWeather") << QStringLiteral("GaugeCompass") << QStringLiteral("GaugePlane")
          << QStringLiteral("GaugeRound") << QStringLiteral("GaugeRange") << QStringLiteral("GaugeDecibel");
    names.removeDuplicates();
    for (const QString &name : qAsConst(names)) {
        ChildPlaces::addRows(name, {1.25, 1.5, 1.75}, {QPoint(11, 7), QPoint(1, 2)}, name);
    }
}

// A gauge at rest, painted twice among its parent's pixels, against the same gauge painted
// through a painter that scales by the ratio: such a painter turns no widget unit into a whole
// number of pixels of a picture of that ratio, so every holder paints in place.
void TestGaugePlaces::gaugeShowsThePaintInPlace()
{
    QFETCH(QString, gauge);
    QFETCH(qreal, ratio);
    QFETCH(QPoint, offset);

    FixedSource machine; // the clocks show the same time in both pictures
    const QSize size(230, 220);
    QWidget parent;
    std::unique_ptr<QWidget> control(createGaugeKind(gauge));
    QVERIFY(control);
    control->setParent(&parent);
    control->setGeometry(QRect(offset, QSize(201, 199)));
    control->setProperty("animation", false);

    QImage inPlace(size * ratio, QImage::Format_ARGB32_Premultiplied);
    inPlace.fill(ChildPlaces::background);
    {
        QPainter painter(&inPlace);
        painter.scale(ratio, ratio);
        parent.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    }
    for (int paint = 0; paint < 2; ++paint) {
        QImage kept = ZebTest::renderAt(&parent, size, ratio, ChildPlaces::background);
        kept.setDevicePixelRatio(1);
        const int difference = ZebTest::largestDifference(kept, inPlace);
        QVERIFY2(difference <= 2, qPrintable(QString("paint %1 differs by %2").arg(paint).arg(difference)));
    }
}

ZEB_TEST(TestGaugePlaces)
#include "tst_gaugeplaces.moc"
