#include "cache/cachebounds.h"
#include "cache/facecache.h"
#include "cache/keptpictures.h"
#include "cache/lookcache.h"
#include "fixedsource.h"
#include "gaugekinds.h"
#include "zebtest.h"

#include <QtTest>

#include <memory>

// A kept picture shows what painting in place shows wherever the widget lands on the pixels:
// at ratios such as 1.25 and 1.5 a child's origin falls between two pixels (a child at
// (11, 7) starts at (16.5, 10.5) at 1.5), and what it paints falls across the pixels
// otherwise than a pixel over.  Every holder, and every gauge through its holders, is
// compared with the same drawing painted in place, at ratios 1 to 2 and at offsets that put
// the origin at each place within a pixel.
class TestPixelPlaces : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void holderShowsThePaintInPlace_data();
    void holderShowsThePaintInPlace();
    void holderFollowsAMove_data();
    void holderFollowsAMove();
    void gaugeShowsThePaintInPlace_data();
    void gaugeShowsThePaintInPlace();
};

namespace {

enum class PlacedHolder { Face, TrimmedFace, Keyed, KeyedWhileMoving, Sprite, Frame, TrimmedFrame, Looks, InPlace };

// What falls across pixels otherwise at each phase: a smoothed ring, thin lines along the
// widget's edges (cut by them), a translucent box, a text.
void paintPlacedLook(QPainter *painter)
{
    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter->setPen(QPen(QColor(200, 20, 90), 1.5));
    painter->setBrush(QColor(20, 120, 220, 160));
    painter->drawEllipse(QPointF(21, 17), 9.3, 7.1);
    painter->setPen(QPen(QColor(90, 90, 90), 1));
    painter->drawLine(QPointF(0, 0), QPointF(0, 30));
    painter->drawLine(QPointF(0, 30), QPointF(40, 30));
    painter->fillRect(QRectF(30.5, 3, 7, 9), QColor(250, 160, 0, 120));
    painter->setPen(Qt::black);
    painter->drawText(QPointF(4, 38), QStringLiteral("Zg"));
}

// A dot moved by `at`, for the sprite.
void paintPlacedDot(QPainter *painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(QColor(10, 150, 60), 1.3));
    painter->setBrush(QColor(240, 240, 20, 200));
    painter->drawEllipse(QPointF(0, 0), 3.4, 2.6);
}

const QPoint placedDotAt(27, 23);

// Paints the look through one holder, or in place.
class PlacedStamp : public QWidget
{
public:
    explicit PlacedStamp(PlacedHolder holder, QWidget *parent = nullptr)
        : QWidget(parent)
        , holder(holder)
        , face(holder == PlacedHolder::TrimmedFace)
        , keyed(false, holder == PlacedHolder::KeyedWhileMoving ? KeyedFace<int>::WhileMoving::PaintStraight
                                                          : KeyedFace<int>::WhileMoving::Keep)
        , frames(CacheBounds::Frames,
                 holder == PlacedHolder::TrimmedFrame ? KeptPicture::Cut::Trimmed : KeptPicture::Cut::Whole)
    {
        setFont(QFont(QStringLiteral("Liberation Sans"), 9));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // The holders draw at the widget's origin whatever the control set.
        painter.translate(3, 2);
        switch (holder) {
        case PlacedHolder::Face:
        case PlacedHolder::TrimmedFace:
            face.draw(&painter, this, paintPlacedLook);
            break;
        case PlacedHolder::Keyed:
        case PlacedHolder::KeyedWhileMoving:
            keyed.draw(&painter, this, 7, paintPlacedLook);
            break;
        case PlacedHolder::Frame:
        case PlacedHolder::TrimmedFrame:
            frames.draw(&painter, this, 0, paintPlacedLook);
            break;
        case PlacedHolder::Looks:
            looks.draw(&painter, this, 0, paintPlacedLook);
            break;
        case PlacedHolder::Sprite:
        case PlacedHolder::InPlace:
            painter.resetTransform();
            paintPlacedLook(&painter);
            break;
        }
        if (holder == PlacedHolder::Sprite) {
            sprites.draw(&painter, this, 0, QRect(-5, -4, 11, 9), paintPlacedDot, placedDotAt);
        } else {
            painter.resetTransform();
            painter.translate(placedDotAt);
            paintPlacedDot(&painter);
        }
    }

private:
    PlacedHolder holder;
    FaceCache face;
    KeyedFace<int> keyed;
    KeptPictures<int> sprites;
    KeptPictures<int> frames;
    LookCache looks;
};

const QSize placedParentSize(80, 70);
const QSize placedStampSize(47, 43);
const QColor placedBackground(240, 240, 200);

QImage renderPlacedStamp(PlacedHolder holder, const QPoint &offset, qreal ratio)
{
    QWidget parent;
    PlacedStamp stamp(holder, &parent);
    stamp.setGeometry(QRect(offset, placedStampSize));
    return ZebTest::renderAt(&parent, placedParentSize, ratio, placedBackground);
}

const QPair<PlacedHolder, const char *> placedHolders[] = {
    {PlacedHolder::Face, "face"},          {PlacedHolder::TrimmedFace, "trimmed face"},
    {PlacedHolder::Keyed, "keyed face"},   {PlacedHolder::KeyedWhileMoving, "keyed face straight while moving"},
    {PlacedHolder::Sprite, "sprite"},      {PlacedHolder::Frame, "frame"},
    {PlacedHolder::TrimmedFrame, "trimmed frame"}, {PlacedHolder::Looks, "look cache"},
};

} // namespace

Q_DECLARE_METATYPE(PlacedHolder)

void TestPixelPlaces::holderShowsThePaintInPlace_data()
{
    QTest::addColumn<PlacedHolder>("holder");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QPoint>("offset"); // of the widget within its parent

    for (const auto &holder : placedHolders) {
        for (qreal ratio : {1.0, 1.25, 1.5, 1.75, 2.0}) {
            for (const QPoint &offset : {QPoint(0, 0), QPoint(1, 1), QPoint(11, 7), QPoint(3, 2), QPoint(6, 13)}) {
                QTest::newRow(qPrintable(QString("%1, ratio %2, at %3,%4")
                                             .arg(QLatin1String(holder.second))
                                             .arg(ratio)
                                             .arg(offset.x())
                                             .arg(offset.y())))
                    << holder.first << ratio << offset;
            }
        }
    }
}

void TestPixelPlaces::holderShowsThePaintInPlace()
{
    QFETCH(PlacedHolder, holder);
    QFETCH(qreal, ratio);
    QFETCH(QPoint, offset);

    const QImage expected = renderPlacedStamp(PlacedHolder::InPlace, offset, ratio);
    QWidget parent;
    PlacedStamp stamp(holder, &parent);
    stamp.setGeometry(QRect(offset, placedStampSize));
    // The first paint makes the pictures, the second blits them.
    for (int paint = 0; paint < 2; ++paint) {
        const QImage image = ZebTest::renderAt(&parent, placedParentSize, ratio, placedBackground);
        const int difference = ZebTest::largestDifference(image, expected);
        QVERIFY2(difference <= 2, qPrintable(QString("paint %1 differs by %2").arg(paint).arg(difference)));
    }
}

void TestPixelPlaces::holderFollowsAMove_data()
{
    QTest::addColumn<PlacedHolder>("holder");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");

    const struct {
        qreal ratio;
        QPoint from;
        QPoint to;
        const char *name;
    } moves[] = {
        {1.5, QPoint(12, 8), QPoint(11, 7), "onto a half pixel"},
        {1.5, QPoint(11, 7), QPoint(12, 8), "off a half pixel"},
        {1.25, QPoint(1, 1), QPoint(2, 3), "a quarter pixel further"},
    };
    for (const auto &holder : placedHolders) {
        for (const auto &move : moves) {
            QTest::newRow(qPrintable(QString("%1, ratio %2, %3").arg(QLatin1String(holder.second)).arg(move.ratio).arg(
                              QLatin1String(move.name))))
                << holder.first << move.ratio << move.from << move.to;
        }
    }
}

// A picture kept at one place within a pixel is not shown at another.
void TestPixelPlaces::holderFollowsAMove()
{
    QFETCH(PlacedHolder, holder);
    QFETCH(qreal, ratio);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);

    QWidget parent;
    PlacedStamp stamp(holder, &parent);
    stamp.setGeometry(QRect(from, placedStampSize));
    ZebTest::renderAt(&parent, placedParentSize, ratio, placedBackground);
    stamp.move(to);
    const QImage moved = ZebTest::renderAt(&parent, placedParentSize, ratio, placedBackground);
    QVERIFY(ZebTest::largestDifference(moved, renderPlacedStamp(PlacedHolder::InPlace, to, ratio)) <= 2);
}

void TestPixelPlaces::gaugeShowsThePaintInPlace_data()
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
        for (qreal ratio : {1.25, 1.5, 1.75}) {
            for (const QPoint &offset : {QPoint(11, 7), QPoint(1, 2)}) {
                QTest::newRow(qPrintable(QString("%1, ratio %2, at %3,%4").arg(name).arg(ratio).arg(offset.x()).arg(
                                  offset.y())))
                    << name << ratio << offset;
            }
        }
    }
}

// A gauge at rest, painted twice among its parent's pixels, against the same gauge painted
// through a painter that scales by the ratio: such a painter turns no widget unit into a whole
// number of pixels of a picture of that ratio, so every holder paints in place.
void TestPixelPlaces::gaugeShowsThePaintInPlace()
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
    inPlace.fill(placedBackground);
    {
        QPainter painter(&inPlace);
        painter.scale(ratio, ratio);
        parent.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    }
    for (int paint = 0; paint < 2; ++paint) {
        QImage kept = ZebTest::renderAt(&parent, size, ratio, placedBackground);
        kept.setDevicePixelRatio(1);
        const int difference = ZebTest::largestDifference(kept, inPlace);
        QVERIFY2(difference <= 2, qPrintable(QString("paint %1 differs by %2").arg(paint).arg(difference)));
    }
}

ZEB_TEST(TestPixelPlaces)
#include "tst_pixelplaces.moc"
