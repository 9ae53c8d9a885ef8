#include "keptpictures.h"
#include "zebtest.h"

#include <QtTest>

// A sprite blitted at a place shows what painting its look there shows, at any ratio the
// widget is painted at and wherever the widget sits in what is painted.
class TestKeptPictures : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void blitShowsTheLook_data();
    void blitShowsTheLook();
};

namespace {

// A smoothed ring and a dot, painted round the origin: a look that moves by `at`.
void paintLook(QPainter *painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(QColor(200, 20, 90), 1.5));
    painter->setBrush(QColor(20, 120, 220, 160));
    painter->drawEllipse(QPointF(0, 0), 5.3, 4.1);
    painter->fillRect(QRectF(-1, -1, 2, 2), Qt::black);
}

// Paints the look at `at` through kept pictures, or in place.
class Stamp : public QWidget
{
public:
    Stamp(bool cached, const QPoint &at, QWidget *parent = nullptr) : QWidget(parent), cached(cached), at(at) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        if (cached) {
            sprites.draw(&painter, this, 0, QRect(-7, -6, 15, 13), paintLook, at);
        } else {
            painter.translate(at);
            paintLook(&painter);
        }
    }

private:
    KeptPictures<int> sprites;
    bool cached;
    QPoint at;
};

QImage renderAt(QWidget *widget, qreal ratio)
{
    QImage image(widget->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(QColor(240, 240, 200));
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

} // namespace

void TestKeptPictures::blitShowsTheLook_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QPoint>("offset"); // of the widget within its parent

    for (qreal ratio : {1.0, 2.0, 1.5}) {
        for (const QPoint &at : {QPoint(20, 20), QPoint(27, 15)}) {
            for (const QPoint &offset : {QPoint(0, 0), QPoint(11, 7)}) {
                QTest::newRow(qPrintable(QString("ratio %1, at %2,%3, widget at %4,%5")
                                             .arg(ratio)
                                             .arg(at.x())
                                             .arg(at.y())
                                             .arg(offset.x())
                                             .arg(offset.y())))
                    << ratio << at << offset;
            }
        }
    }
}

void TestKeptPictures::blitShowsTheLook()
{
    QFETCH(qreal, ratio);
    QFETCH(QPoint, at);
    QFETCH(QPoint, offset);

    QWidget cachedParent;
    cachedParent.resize(70, 60);
    Stamp cached(true, at, &cachedParent);
    cached.setGeometry(QRect(offset, QSize(50, 40)));
    QWidget inPlaceParent;
    inPlaceParent.resize(70, 60);
    Stamp inPlace(false, at, &inPlaceParent);
    inPlace.setGeometry(QRect(offset, QSize(50, 40)));

    const QImage expected = renderAt(&inPlaceParent, ratio);
    // The first paint makes the sprite, the second is the blit alone.
    for (int paint = 0; paint < 2; ++paint) {
        const int difference = ZebTest::largestDifference(renderAt(&cachedParent, ratio), expected);
        QVERIFY2(difference <= 2, qPrintable(QString("paint %1 differs by %2").arg(paint).arg(difference)));
    }
}

ZEB_TEST(TestKeptPictures)
#include "tst_keptpictures.moc"
