#include "cache/cachebounds.h"
#include "cache/coveragelayer.h"
#include "cache/facecache.h"
#include "cache/keptpictures.h"
#include "cache/lookcache.h"
#include "cache/pixelplace.h"
#include "childplaces.h"
#include "zebtest.h"

#include <QApplication>
#include <QLinearGradient>
#include <QPainterPath>
#include <QtTest>

#include <memory>

// A kept picture shows what painting in place shows wherever the widget lands on the pixels:
// at ratios such as 1.25 and 1.5 a child's origin falls between two pixels (a child at
// (11, 7) starts at (16.5, 10.5) at 1.5), and what it paints falls across the pixels
// otherwise than a pixel over.  Every holder is compared with the same drawing painted in
// place, at ratios 1 to 2 and at offsets that put the origin at each place within a pixel.
class TestPixelPlaces : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void holderShowsThePaintInPlace_data();
    void holderShowsThePaintInPlace();
    void holderFollowsAMove_data();
    void holderFollowsAMove();
    void coverageLayerShowsThePaintInPlace_data();
    void coverageLayerShowsThePaintInPlace();
    void scaledPictureShowsThePaintInPlace_data();
    void scaledPictureShowsThePaintInPlace();
    void stepStartsAsAPicture_data();
    void stepStartsAsAPicture();
};

namespace {

enum class PlacedHolder {
    Face,
    TrimmedFace,
    Keyed,
    KeyedWhileMoving,
    Sprite,     // the dot as a sprite, the look in place
    LookSprite, // the look as a sprite of the widget's box
    Frame,
    TrimmedFrame,
    Looks,
    InPlace
};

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

// Paints the look (paintPlacedLook unless given) through one holder, or in place.
class PlacedStamp : public QWidget
{
public:
    explicit PlacedStamp(PlacedHolder holder, QWidget *parent = nullptr, const FaceCache::Painter &look = paintPlacedLook)
        : QWidget(parent)
        , holder(holder)
        , look(look)
        , face(holder == PlacedHolder::TrimmedFace)
        , keyed(false, holder == PlacedHolder::KeyedWhileMoving ? KeyedFace<int>::WhileMoving::PaintStraight
                                                          : KeyedFace<int>::WhileMoving::Keep)
        , frames(CacheBounds::Frames,
                 holder == PlacedHolder::TrimmedFrame ? KeptImage::Cut::Trimmed : KeptImage::Cut::Whole)
    {
        setFont(QFont(QStringLiteral("Liberation Sans"), 9));
    }

    void setLook(const FaceCache::Painter &painter) { look = painter; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // The holders draw at the widget's origin whatever the control set.
        painter.translate(3, 2);
        switch (holder) {
        case PlacedHolder::Face:
        case PlacedHolder::TrimmedFace:
            face.draw(&painter, this, look);
            break;
        case PlacedHolder::Keyed:
        case PlacedHolder::KeyedWhileMoving:
            keyed.draw(&painter, this, 7, look);
            break;
        case PlacedHolder::Frame:
        case PlacedHolder::TrimmedFrame:
            frames.draw(&painter, this, 0, look);
            break;
        case PlacedHolder::Looks:
            looks.draw(&painter, this, 0, look);
            break;
        case PlacedHolder::LookSprite:
            sprites.draw(&painter, this, 1, rect(), look);
            break;
        case PlacedHolder::Sprite:
        case PlacedHolder::InPlace:
            painter.resetTransform();
            look(&painter);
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
    FaceCache::Painter look;
    FaceCache face;
    KeyedFace<int> keyed;
    KeptPictures<int> sprites;
    KeptPictures<int> frames;
    LookCache looks;
};

const QSize placedParentSize(80, 70);
const QSize placedStampSize(47, 43);

QImage renderPlacedStamp(PlacedHolder holder, const QPoint &offset, qreal ratio)
{
    return ChildPlaces::render(std::make_unique<PlacedStamp>(holder), QRect(offset, placedStampSize), placedParentSize,
                               ratio);
}

const QPair<PlacedHolder, const char *> placedHolders[] = {
    {PlacedHolder::Face, "face"},          {PlacedHolder::TrimmedFace, "trimmed face"},
    {PlacedHolder::Keyed, "keyed face"},   {PlacedHolder::KeyedWhileMoving, "keyed face straight while moving"},
    {PlacedHolder::Sprite, "sprite"},      {PlacedHolder::Frame, "frame"},
    {PlacedHolder::TrimmedFrame, "trimmed frame"}, {PlacedHolder::Looks, "look cache"},
};

// How a shape is written through a coverage layer, as the composers write theirs.
enum class LayerWrite {
    Solid,          // a colour through the kept coverage
    Texture,        // a picture laid on the layer's pixels, through the kept coverage
    TexturePainted, // the same picture as a brush, filled by the painter on the layer
    Band,           // a colour on a layer of a band of rows
};

const QColor layerColour(30, 140, 200, 170);

QLinearGradient layerGradient()
{
    QLinearGradient gradient(QPointF(0, 0), QPointF(47, 43));
    gradient.setColorAt(0, QColor(250, 60, 20, 230));
    gradient.setColorAt(1, QColor(20, 200, 90, 140));
    return gradient;
}

// A smoothed round shape and a slanted one, apart.
QPainterPath layerShape()
{
    QPainterPath path;
    path.addEllipse(QPointF(14.3, 15.2), 10.4, 8.7);
    path.moveTo(28.2, 4.1);
    path.lineTo(43.5, 9.25);
    path.lineTo(35.2, 38.6);
    path.closeSubpath();
    return path;
}

// Writes the shapes through a coverage layer, or paints them in place.
class CoverageStamp : public QWidget
{
public:
    CoverageStamp(LayerWrite write, bool inPlace)
        : write(write)
        , inPlace(inPlace)
    {
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QPainterPath shape = layerShape();
        const bool textured = write == LayerWrite::Texture || write == LayerWrite::TexturePainted;
        const QBrush brush = textured ? QBrush(layerGradient()) : QBrush(layerColour);
        const PixelPlace place = PixelPlace::of(&painter, this);
        const QTransform toLayer = place.toPixels();
        const QRect box = CoverageMask::pathBox(shape, toLayer);
        const bool begun = write == LayerWrite::Band ? layer.begin(this, place, box.top(), box.bottom() + 1)
                                                     : layer.begin(this, place);
        if (inPlace || !begun) {
            painter.fillPath(shape, brush);
            return;
        }
        if (textured) {
            // The gradient laid on the layer's pixels, and a brush that lays it there.
            QImage texture(box.size(), QImage::Format_ARGB32_Premultiplied);
            texture.fill(Qt::transparent);
            QPainter onTexture(&texture);
            onTexture.setTransform(toLayer * QTransform::fromTranslate(-box.x(), -box.y()));
            onTexture.fillRect(shape.boundingRect().adjusted(-2, -2, 2, 2), layerGradient());
            onTexture.end();
            QBrush laid(texture);
            laid.setTransform(QTransform::fromTranslate(box.x(), box.y()) * toLayer.inverted());
            layer.fill(1, box, texture, box.topLeft(), laid, write == LayerWrite::Texture,
                       CoverageMask::pathShape(shape, toLayer));
        } else {
            layer.fill(1, box, CoverageMask::shade(layerColour), layerColour, CoverageMask::pathShape(shape, toLayer));
        }
        layer.draw(&painter);
    }

private:
    LayerWrite write;
    bool inPlace;
    CoverageLayer layer;
};

QImage renderCoverageStamp(LayerWrite write, bool inPlace, const QPoint &offset, qreal ratio, int paints)
{
    return ChildPlaces::render(std::make_unique<CoverageStamp>(write, inPlace), QRect(offset, placedStampSize),
                               placedParentSize, ratio, paints);
}

// A picture scaled to the pixels the step paints on, as a picture control scales its own: at
// the ratio of the picture a holder keeps, where the step paints into one.
void paintScaledPicture(QPainter *painter, const QWidget *widget)
{
    static const QImage source = [] {
        QImage image(8, 6, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                image.setPixel(x, y, qRgb(30 * x, 40 * y, 200 - 20 * x));
            }
        }
        return image;
    }();
    const qreal ratio = PixelPlace::ratioOf(painter, widget);
    QImage scaled = source.scaled(QSize(30, 24) * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(ratio);
    painter->drawImage(QPointF(5, 6), scaled);
}

// A step as the controls' steps often are: a text in a font made afresh with a size of its
// own, and a line in the painter's pen.  On a picture the font is the application's family
// and the pen black, whatever the widget's font and palette.
void paintFreshFontAndPen(QPainter *painter)
{
    QFont font;
    font.setPixelSize(15);
    painter->setFont(font);
    painter->drawText(QPointF(3, 20), QStringLiteral("Zg"));
    painter->drawLine(QPointF(2, 30.5), QPointF(40, 30.5));
}

// The holders that draw a look of the widget's own, each once.
const QPair<PlacedHolder, const char *> lookHolders[] = {
    {PlacedHolder::Face, "face"},
    {PlacedHolder::TrimmedFace, "trimmed face"},
    {PlacedHolder::Keyed, "keyed face"},
    {PlacedHolder::KeyedWhileMoving, "keyed face straight while moving"},
    {PlacedHolder::LookSprite, "sprite"},
    {PlacedHolder::Frame, "frame"},
    {PlacedHolder::TrimmedFrame, "trimmed frame"},
    {PlacedHolder::Looks, "look cache"},
};

} // namespace

Q_DECLARE_METATYPE(PlacedHolder)
Q_DECLARE_METATYPE(LayerWrite)

void TestPixelPlaces::holderShowsThePaintInPlace_data()
{
    QTest::addColumn<PlacedHolder>("holder");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QPoint>("offset"); // of the widget within its parent

    for (const auto &holder : placedHolders) {
        ChildPlaces::addRows(QLatin1String(holder.second), {1.0, 1.25, 1.5, 1.75, 2.0},
                             {QPoint(0, 0), QPoint(1, 1), QPoint(11, 7), QPoint(3, 2), QPoint(6, 13)}, holder.first);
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
        const QImage image = ZebTest::renderAt(&parent, placedParentSize, ratio, ChildPlaces::background);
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
    ZebTest::renderAt(&parent, placedParentSize, ratio, ChildPlaces::background);
    stamp.move(to);
    const QImage moved = ZebTest::renderAt(&parent, placedParentSize, ratio, ChildPlaces::background);
    QVERIFY(ZebTest::largestDifference(moved, renderPlacedStamp(PlacedHolder::InPlace, to, ratio)) <= 2);
}

void TestPixelPlaces::coverageLayerShowsThePaintInPlace_data()
{
    QTest::addColumn<LayerWrite>("write");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QPoint>("offset");

    const QPair<LayerWrite, const char *> writes[] = {
        {LayerWrite::Solid, "colour"},
        {LayerWrite::Texture, "picture"},
        {LayerWrite::TexturePainted, "picture painted"},
        {LayerWrite::Band, "band"},
    };
    // Places where the widget's origin falls within a pixel.
    for (const auto &write : writes) {
        ChildPlaces::addRows(QLatin1String(write.second), {1.25, 1.5, 1.75},
                             {QPoint(1, 1), QPoint(11, 7), QPoint(3, 2), QPoint(6, 13)}, write.first);
    }
}

// Shapes written through a coverage layer fall across the pixels as the painter's fills of
// them in place, wherever the widget's origin lies within a pixel: the coverage is worked out
// there, and the layer blitted onto whole pixels.
void TestPixelPlaces::coverageLayerShowsThePaintInPlace()
{
    QFETCH(LayerWrite, write);
    QFETCH(qreal, ratio);
    QFETCH(QPoint, offset);

    const QImage expected = renderCoverageStamp(write, true, offset, ratio, 1);
    // The first paint makes the coverage, the second writes through it.
    for (int paints = 1; paints <= 2; ++paints) {
        const QImage image = renderCoverageStamp(write, false, offset, ratio, paints);
        const int difference = ZebTest::largestDifference(image, expected);
        QVERIFY2(difference <= 2, qPrintable(QString("paint %1 differs by %2").arg(paints).arg(difference)));
    }
}

void TestPixelPlaces::scaledPictureShowsThePaintInPlace_data()
{
    QTest::addColumn<PlacedHolder>("holder");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QPoint>("offset");

    const std::initializer_list<qreal> ratios{1.25, 1.5};
    const std::initializer_list<QPoint> offsets{QPoint(11, 7), QPoint(13, 7)};
    for (const auto &holder : lookHolders) {
        ChildPlaces::addRows(QLatin1String(holder.second), ratios, offsets, holder.first);
    }
}

// A step that scales a picture to the pixels it paints on makes it, inside a kept picture
// painted between two pixels, at the ratio of that picture: the picture shows what the steps
// painted in place show, not a picture made for a ratio of 1 and stretched.
void TestPixelPlaces::scaledPictureShowsThePaintInPlace()
{
    QFETCH(PlacedHolder, holder);
    QFETCH(qreal, ratio);
    QFETCH(QPoint, offset);

    const auto make = [holder](bool kept) -> std::unique_ptr<QWidget> {
        auto stamp = std::make_unique<PlacedStamp>(kept ? holder : PlacedHolder::InPlace);
        const QWidget *widget = stamp.get();
        stamp->setLook([widget](QPainter *p) { paintScaledPicture(p, widget); });
        return stamp;
    };
    const QRect geometry(offset, placedStampSize);
    const QImage expected = ChildPlaces::render(make(false), geometry, placedParentSize, ratio);
    // The first paint makes the pictures, the second blits them.
    const QImage kept = ChildPlaces::render(make(true), geometry, placedParentSize, ratio, 2);
    const int difference = ZebTest::largestDifference(kept, expected);
    QVERIFY2(difference <= 2, qPrintable(QString("differs by %1").arg(difference)));
}

void TestPixelPlaces::stepStartsAsAPicture_data()
{
    QTest::addColumn<PlacedHolder>("holder");
    for (const auto &holder : lookHolders) {
        QTest::newRow(holder.second) << holder.first;
    }
}

// Where a holder paints its steps in place (a painter that scales otherwise than by the ratio,
// a layer painted straight while it moves), the steps start as on a picture: a font made
// afresh is the application's family, not the widget's, and the pen is black, not the
// palette's.
void TestPixelPlaces::stepStartsAsAPicture()
{
    QFETCH(PlacedHolder, holder);

    PlacedStamp stamp(holder, nullptr, paintFreshFontAndPen);
    const QString family = QApplication::font().family() == QLatin1String("DejaVu Serif")
        ? QStringLiteral("Liberation Sans")
        : QStringLiteral("DejaVu Serif");
    stamp.setFont(QFont(family, 11));
    QPalette palette = stamp.palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    stamp.setPalette(palette);
    const qreal ratio = 2;

    // A layer straight while moving paints straight first, then keeps its picture.
    const QImage first = ZebTest::renderAt(&stamp, placedStampSize, ratio, ChildPlaces::background);
    QImage kept = ZebTest::renderAt(&stamp, placedStampSize, ratio, ChildPlaces::background);
    QCOMPARE(ZebTest::largestDifference(first, kept), 0);
    kept.setDevicePixelRatio(1);

    // A painter that scales by the ratio turns no widget unit into a whole number of pixels
    // of a picture of that ratio: every holder paints in place.
    QImage inPlace(placedStampSize * ratio, QImage::Format_ARGB32_Premultiplied);
    inPlace.fill(ChildPlaces::background);
    {
        QPainter painter(&inPlace);
        painter.scale(ratio, ratio);
        stamp.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    }
    const int difference = ZebTest::largestDifference(inPlace, kept);
    QVERIFY2(difference <= 2, qPrintable(QString("differs by %1").arg(difference)));
    // The line is the picture painter's black.
    QCOMPARE(ZebTest::pixel(kept, 20, 61), QColor(Qt::black));
}

ZEB_TEST(TestPixelPlaces)
#include "tst_pixelplaces.moc"
