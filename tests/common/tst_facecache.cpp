#include "cache/cachewatch.h"
#include "cache/facecache.h"
#include "heapbytes.h"
#include "zebtest.h"

#include <QPainter>
#include <QStyle>
#include <QStyleFactory>
#include <QtTest>

#include <array>
#include <memory>

// A cached face blitted onto a widget shows exactly what painting it in place shows; a
// trimmed one blits only the parts that hold paint, and must not lose any of them.  A keyed
// face is painted again when its key moves, and only then.
class TestFaceCache : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void blitShowsEveryPixel_data();
    void blitShowsEveryPixel();
    void painterKeepsItsTransforms_data();
    void painterKeepsItsTransforms();
    void lookChangesRepaintTheFace_data();
    void lookChangesRepaintTheFace();
    void hidingFreesTheFace();
    void trimmedKeepsOnlyWhatIsPainted_data();
    void trimmedKeepsOnlyWhatIsPainted();
    void trimmedFaceWithinATrimmedFace();
    void opaqueRowsShowEveryPixel_data();
    void opaqueRowsShowEveryPixel();
    void sharedPictureIsBounded_data();
    void sharedPictureIsBounded();
    void resizeWhileHiddenFrees();
    void keyedFacePaintsWhenItsKeyMoves_data();
    void keyedFacePaintsWhenItsKeyMoves();
    void keyedFaceComparesTheWholeKey();
};

namespace {

// Paints through a cache, or in place, whatever it is told to paint.
class Canvas : public QWidget
{
public:
    Canvas(FaceCache *cache, const FaceCache::Painter &paint) : cache(cache), paint(paint) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.translate(3, 5); // the cache draws at the widget's origin whatever the transform
        if (cache) {
            cache->draw(&painter, this, paint);
        } else {
            painter.resetTransform();
            paint(&painter);
        }
    }

private:
    FaceCache *cache;
    FaceCache::Painter paint;
};

} // namespace

void TestFaceCache::blitShowsEveryPixel_data()
{
    QTest::addColumn<bool>("trimmed");
    QTest::addColumn<QList<QRect>>("spots"); // filled in translucent red
    QTest::addColumn<QSize>("size");

    const QList<QRect> corners{QRect(0, 0, 1, 1), QRect(199, 0, 1, 1), QRect(0, 199, 1, 1), QRect(199, 199, 1, 1)};
    // Far apart within one band of rows and across bands, with empty bands between.
    const QList<QRect> scattered{QRect(5, 3, 2, 2), QRect(180, 20, 3, 1), QRect(90, 100, 1, 1), QRect(40, 150, 50, 40)};
    for (bool trimmed : {false, true}) {
        const char *kind = trimmed ? "trimmed" : "whole";
        QTest::newRow(qPrintable(QString("%1, corners").arg(kind))) << trimmed << corners << QSize(200, 200);
        QTest::newRow(qPrintable(QString("%1, scattered").arg(kind))) << trimmed << scattered << QSize(200, 200);
        QTest::newRow(qPrintable(QString("%1, nothing").arg(kind))) << trimmed << QList<QRect>{} << QSize(200, 200);
        QTest::newRow(qPrintable(QString("%1, one pixel widget").arg(kind)))
            << trimmed << QList<QRect>{QRect(0, 0, 1, 1)} << QSize(1, 1);
        QTest::newRow(qPrintable(QString("%1, tall").arg(kind)))
            << trimmed << QList<QRect>{QRect(0, 0, 1, 1), QRect(36, 299, 1, 1)} << QSize(37, 300);
        // Straight down through several bands, alone and beside another stretch.
        QTest::newRow(qPrintable(QString("%1, bar down several bands").arg(kind)))
            << trimmed << QList<QRect>{QRect(20, 10, 30, 170)} << QSize(200, 200);
        QTest::newRow(qPrintable(QString("%1, frame").arg(kind)))
            << trimmed
            << QList<QRect>{QRect(0, 0, 200, 10), QRect(0, 190, 200, 10), QRect(0, 10, 10, 180), QRect(190, 10, 10, 180)}
            << QSize(200, 200);
        QTest::newRow(qPrintable(QString("%1, bar widening in the third band").arg(kind)))
            << trimmed << QList<QRect>{QRect(20, 10, 30, 60), QRect(20, 70, 40, 100)} << QSize(200, 200);
    }
}

void TestFaceCache::blitShowsEveryPixel()
{
    QFETCH(bool, trimmed);
    QFETCH(QList<QRect>, spots);
    QFETCH(QSize, size);

    const FaceCache::Painter paint = [spots](QPainter *painter) {
        for (const QRect &spot : spots) {
            painter->fillRect(spot, QColor(255, 0, 0, 128));
        }
    };
    Canvas inPlace(nullptr, paint);
    const QImage expected = ZebTest::render(&inPlace, size);

    FaceCache cache(trimmed);
    Canvas cached(&cache, paint);
    QCOMPARE(ZebTest::render(&cached, size), expected);
    // The second paint is the blit alone.
    QCOMPARE(ZebTest::render(&cached, size), expected);
    for (const QRect &spot : spots) {
        QCOMPARE(ZebTest::pixel(expected, spot.x(), spot.y()).alpha(), 128);
    }
}

void TestFaceCache::painterKeepsItsTransforms_data()
{
    QTest::addColumn<bool>("trimmed");
    QTest::addColumn<bool>("translated"); // as well as the window set
    QTest::newRow("whole") << false << true;
    QTest::newRow("trimmed") << true << true;
    QTest::newRow("whole, window alone") << false << false;
    QTest::newRow("trimmed, window alone") << true << false;
}

void TestFaceCache::painterKeepsItsTransforms()
{
    QFETCH(bool, trimmed);
    QFETCH(bool, translated);

    // A control may set a window and a transform, blit its face and go on drawing in them.
    class Windowed : public QWidget
    {
    public:
        FaceCache cache;
        bool translated;
        Windowed(bool trimmed, bool translated) : cache(trimmed), translated(translated) {}

    protected:
        void paintEvent(QPaintEvent *) override
        {
            QPainter painter(this);
            painter.setWindow(0, 0, 100, 100);
            if (translated) {
                painter.translate(3, 5);
            }
            cache.draw(&painter, this, [](QPainter *face) { face->fillRect(0, 0, 4, 4, Qt::red); });
            painter.fillRect(10, 10, 10, 10, Qt::blue);
        }
    } widget(trimmed, translated);

    const QImage image = ZebTest::render(&widget, 200, 200);
    // The face at the widget's origin, unscaled; the square after it at twice its size.
    const QPoint shift = translated ? QPoint(6, 10) : QPoint();
    QCOMPARE(ZebTest::pixel(image, 2, 2), QColor(Qt::red));
    QCOMPARE(ZebTest::pixel(image, 6, 6).alpha(), 0);
    QCOMPARE(ZebTest::pixel(image, 30 + shift.x(), 30 + shift.y()), QColor(Qt::blue));
    QCOMPARE(ZebTest::pixel(image, 19 + shift.x(), 30 + shift.y()).alpha(), 0);
}

namespace {

using LookChange = void (*)(QWidget *widget, QStyle *style);

} // namespace

Q_DECLARE_METATYPE(LookChange)
Q_DECLARE_METATYPE(FaceCache::Painter)

void TestFaceCache::lookChangesRepaintTheFace_data()
{
    QTest::addColumn<LookChange>("change");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("paints");

    QTest::newRow("nothing") << LookChange([](QWidget *, QStyle *) {}) << qreal(1) << 1;
    QTest::newRow("font") << LookChange([](QWidget *w, QStyle *) { w->setFont(QFont("Liberation Serif", 17)); })
                          << qreal(1) << 2;
    QTest::newRow("palette") << LookChange([](QWidget *w, QStyle *) { w->setPalette(QPalette(Qt::darkGreen)); })
                             << qreal(1) << 2;
    QTest::newRow("style") << LookChange([](QWidget *w, QStyle *style) { w->setStyle(style); }) << qreal(1) << 2;
    QTest::newRow("style sheet") << LookChange([](QWidget *w, QStyle *) { w->setStyleSheet("* { color: red; }"); })
                                 << qreal(1) << 2;
    QTest::newRow("pixel ratio 2") << LookChange([](QWidget *, QStyle *) {}) << qreal(2) << 2;
}

// The face is painted again after a change of what it may be drawn with (the widget's font,
// palette and style) and for a device of another pixel ratio, and then shows the change.
void TestFaceCache::lookChangesRepaintTheFace()
{
    QFETCH(LookChange, change);
    QFETCH(qreal, ratio);
    QFETCH(int, paints);

    const std::unique_ptr<QStyle> style(QStyleFactory::create("Windows"));
    int painted = 0;
    FaceCache cache;
    const auto paintFace = [&painted](QPainter *painter) {
        ++painted;
        painter->setPen(painter->device()->devicePixelRatioF() == 2 ? Qt::blue : Qt::black);
        painter->drawText(QRect(0, 0, 120, 40), Qt::AlignCenter, QStringLiteral("Ab"));
    };
    Canvas canvas(&cache, paintFace);
    canvas.resize(120, 40);
    ZebTest::renderAt(&canvas, canvas.size(), 1);
    change(&canvas, style.get());
    const QImage changed = ZebTest::renderAt(&canvas, canvas.size(), ratio);
    QCOMPARE(painted, paints);

    // As a face painted with the change from the start.
    FaceCache fresh;
    Canvas other(&fresh, paintFace);
    other.resize(120, 40);
    change(&other, style.get());
    QCOMPARE(ZebTest::largestDifference(changed, ZebTest::renderAt(&other, other.size(), ratio)), 0);
}

namespace {

// A canvas painting through a cache, shown in a window of its size.
struct ShownCanvas
{
    ShownCanvas(FaceCache *cache, const FaceCache::Painter &paint, const QSize &size)
        : canvas(new Canvas(cache, paint))
    {
        canvas->setParent(&window);
        canvas->setGeometry(QRect(QPoint(), size));
        shown = ZebTest::showExposed(&window, size);
    }

    // Hides the canvas: the bytes that frees, what its face held and a few hundred bytes of
    // bookkeeping.
    qint64 hide()
    {
        const qint64 before = ZebTest::heapBytes();
        canvas->hide();
        return before - ZebTest::heapBytes();
    }

    QWidget window;
    Canvas *canvas;
    bool shown = false;
};

} // namespace

// A hidden widget's face holds no pixels; the next paint makes it again.
void TestFaceCache::hidingFreesTheFace()
{
    int painted = 0;
    FaceCache cache;
    ShownCanvas canvas(&cache, [&painted](QPainter *painter) {
        ++painted;
        painter->fillRect(QRect(10, 10, 50, 50), Qt::red);
    }, QSize(300, 200));
    QVERIFY(canvas.shown);
    const QImage shown = ZebTest::render(canvas.canvas, 300, 200);

    const qint64 freed = canvas.hide();
    QVERIFY2(freed >= 300 * 200 * 4, qPrintable(QStringLiteral("frees %1 bytes").arg(freed)));
    QCOMPARE(ZebTest::largestDifference(ZebTest::render(canvas.canvas, 300, 200), shown), 0);
    QCOMPARE(painted, 2);
}

void TestFaceCache::trimmedKeepsOnlyWhatIsPainted_data()
{
    QTest::addColumn<FaceCache::Painter>("paint");
    QTest::addColumn<qint64>("most"); // bytes

    QTest::newRow("nothing") << FaceCache::Painter([](QPainter *) {}) << qint64(0);
    QTest::newRow("hub across two bands") << FaceCache::Painter([](QPainter *p) {
        p->fillRect(QRect(190, 20, 20, 20), Qt::red);
    }) << qint64(20 * 20 * 4);
    QTest::newRow("two spots far apart") << FaceCache::Painter([](QPainter *p) {
        p->fillRect(QRect(0, 100, 10, 10), Qt::red);
        p->fillRect(QRect(390, 100, 10, 10), Qt::red);
    }) << qint64(2 * 10 * 10 * 4);
    // A ring's inside and its corners are left out: far less than the widget.
    QTest::newRow("ring") << FaceCache::Painter([](QPainter *p) {
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(QPen(Qt::red, 6));
        p->drawEllipse(QPointF(200, 200), 180, 180);
    }) << qint64(400 * 400 * 4 / 3);
}

// A trimmed face holds the pixels of its painted parts only, and still shows every one.
void TestFaceCache::trimmedKeepsOnlyWhatIsPainted()
{
    QFETCH(FaceCache::Painter, paint);
    QFETCH(qint64, most);

    FaceCache cache(true);
    ShownCanvas canvas(&cache, paint, QSize(400, 400));
    QVERIFY(canvas.shown);
    const QImage cached = ZebTest::render(canvas.canvas, 400, 400);
    const qint64 kept = canvas.hide();
    QVERIFY2(kept <= most + 1024, qPrintable(QString("keeps %1 bytes").arg(kept)));
    Canvas inPlace(nullptr, paint);
    QCOMPARE(ZebTest::largestDifference(cached, ZebTest::render(&inPlace, 400, 400)), 0);
}

// A trimmed face painted while another is being painted (a layer that draws a cached layer)
// does not paint over the other's picture.
void TestFaceCache::trimmedFaceWithinATrimmedFace()
{
    FaceCache inner(true);
    QWidget *owner = nullptr;
    const FaceCache::Painter paintInner = [](QPainter *p) { p->fillRect(QRect(50, 60, 30, 30), Qt::blue); };
    const FaceCache::Painter paintOuter = [&](QPainter *p) {
        p->fillRect(QRect(10, 10, 40, 40), Qt::red);
        inner.draw(p, owner, paintInner);
        p->fillRect(QRect(70, 70, 40, 40), QColor(0, 255, 0, 128));
    };
    FaceCache outer(true);
    Canvas canvas(&outer, paintOuter);
    owner = &canvas;
    const QImage cached = ZebTest::render(&canvas, 150, 150);

    Canvas inPlace(nullptr, [&](QPainter *p) {
        p->fillRect(QRect(10, 10, 40, 40), Qt::red);
        paintInner(p);
        p->fillRect(QRect(70, 70, 40, 40), QColor(0, 255, 0, 128));
    });
    QCOMPARE(ZebTest::largestDifference(cached, ZebTest::render(&inPlace, 150, 150)), 0);
}

void TestFaceCache::opaqueRowsShowEveryPixel_data()
{
    QTest::addColumn<FaceCache::Painter>("paint");

    // Rows without a translucent pixel are kept apart and blitted as copies: the rows
    // around them, smoothed edges and translucent stripes, must come out as painted.
    QTest::newRow("rounded body") << FaceCache::Painter([](QPainter *p) {
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(QPen(Qt::blue, 3));
        p->setBrush(QColor(20, 160, 60));
        p->drawRoundedRect(QRectF(10.5, 7.5, 120, 170), 9, 9);
    });
    QTest::newRow("translucent stripe across an opaque bar") << FaceCache::Painter([](QPainter *p) {
        p->fillRect(QRect(10, 10, 100, 150), Qt::red);
        p->fillRect(QRect(10, 80, 100, 3), QColor(0, 0, 255, 100));
    });
    QTest::newRow("opaque runs shorter than a blit is worth") << FaceCache::Painter([](QPainter *p) {
        for (int y = 0; y < 180; y += 7) {
            p->fillRect(QRect(5, y, 90, 4), Qt::red);
            p->fillRect(QRect(5, y + 4, 90, 3), QColor(255, 0, 0, 90));
        }
    });
    QTest::newRow("one pixel short of opaque in a column") << FaceCache::Painter([](QPainter *p) {
        p->fillRect(QRect(40, 0, 20, 120), Qt::red);
        p->fillRect(QRect(40, 121, 20, 79), Qt::red);
        p->fillRect(QRect(40, 120, 19, 1), Qt::red);
        p->fillRect(QRect(59, 120, 1, 1), QColor(255, 0, 0, 254));
    });
}

void TestFaceCache::opaqueRowsShowEveryPixel()
{
    QFETCH(FaceCache::Painter, paint);

    Canvas inPlace(nullptr, paint);
    for (qreal ratio : {1.0, 2.0}) {
        FaceCache cache(true);
        Canvas cached(&cache, paint);
        for (int paints = 0; paints < 2; ++paints) {
            QImage picture(QSize(200, 200) * ratio, QImage::Format_ARGB32_Premultiplied);
            picture.setDevicePixelRatio(ratio);
            picture.fill(QColor(250, 250, 0, 128));
            QImage expected = picture.copy();
            cached.resize(200, 200);
            inPlace.resize(200, 200);
            cached.render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
            inPlace.render(&expected, QPoint(), QRegion(), QWidget::DrawChildren);
            QCOMPARE(ZebTest::largestDifference(picture, expected), 0);
        }
    }
}

// The picture the trimmed faces are painted on grows with the widgets painted, up to a
// bound: a widget painted large once must not leave a picture of its size behind, and its
// face comes out as one painted in place.
void TestFaceCache::sharedPictureIsBounded_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("small") << QSize(300, 200);
    QTest::newRow("wide") << QSize(2000, 100);
    QTest::newRow("at the bound") << QSize(1024, 1024);
    QTest::newRow("large") << QSize(1500, 1500);
    QTest::newRow("tall beyond") << QSize(90, 20000);
    QTest::newRow("small again") << QSize(310, 210);
}

void TestFaceCache::sharedPictureIsBounded()
{
    QFETCH(QSize, size);
    const FaceCache::Painter paint = [](QPainter *p) {
        p->fillRect(QRect(10, 10, 50, 50), Qt::red);
        p->fillRect(QRect(80, 150, 5, 40), QColor(0, 0, 255, 100));
    };
    const qint64 before = ZebTest::heapBytes();
    {
        FaceCache cache(true);
        Canvas canvas(&cache, paint);
        Canvas inPlace(nullptr, paint);
        QCOMPARE(ZebTest::largestDifference(ZebTest::render(&canvas, size.width(), size.height()),
                                            ZebTest::render(&inPlace, size.width(), size.height())), 0);
    }
    // What the paint leaves once the face is gone is what the shared picture grew by.
    const qint64 left = ZebTest::heapBytes() - before;
    QVERIFY2(left <= qint64(1024) * 1024 * 4, qPrintable(QStringLiteral("leaves %1 KiB").arg(left / 1024)));
}

namespace {

// Makes a picture of its size whenever it is resized, and frees it when hidden.
class SizedPicture : public QWidget
{
public:
    explicit SizedPicture(QWidget *parent)
        : QWidget(parent)
        , hooks(nullptr, [this] { picture = QImage(); })
    {
        hooks.watch(this);
    }

    QImage picture;
    CacheHooks hooks;

protected:
    void resizeEvent(QResizeEvent *) override { picture = QImage(size(), QImage::Format_ARGB32_Premultiplied); }
};

} // namespace

// Qt hands a hidden widget the resize it has pending when anything in its window is
// rendered; what the widget makes for that size is freed as on hiding, while a widget being
// shown keeps what it makes.
void TestFaceCache::resizeWhileHiddenFrees()
{
    QWidget window;
    auto *sibling = new QWidget(&window);
    sibling->setGeometry(0, 0, 50, 50);
    auto *control = new SizedPicture(&window);
    control->hide();
    control->setGeometry(0, 0, 400, 300);
    QVERIFY(ZebTest::showExposed(&window, QSize(400, 300)));
    QVERIFY(control->picture.isNull());

    sibling->grab();
    QCOMPARE(control->picture.size(), QSize(400, 300));
    QCoreApplication::processEvents();
    QVERIFY(control->picture.isNull());

    control->resize(300, 200);
    control->show();
    QCoreApplication::processEvents();
    QCOMPARE(control->picture.size(), QSize(300, 200));
}

namespace {

// Paints a bar as long as its key through a keyed face, or in place, and counts the paints
// into the kept picture and those straight onto the widget.
class KeyedBar : public QWidget
{
public:
    explicit KeyedBar(KeyedFace<double> *face) : face(face) {}

    double key = 0;
    int kept = 0;
    int straight = 0;

    static void paintBar(QPainter *painter, double key)
    {
        painter->fillRect(QRectF(2, 2, 10 * key, 6), QColor(0, 90, 200, 140));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        if (!face) {
            paintBar(&painter, key);
            return;
        }
        face->draw(&painter, this, key, [this](QPainter *p) {
            ++(p->device() == this ? straight : kept);
            paintBar(p, key);
        });
    }

private:
    KeyedFace<double> *face;
};

} // namespace

void TestFaceCache::keyedFacePaintsWhenItsKeyMoves_data()
{
    QTest::addColumn<bool>("paintStraight"); // while the key moves
    QTest::addColumn<QString>("steps");      // the key of each paint; "-" invalidates the face
    QTest::addColumn<int>("kept");           // paints into the kept picture
    QTest::addColumn<int>("straight");       // paints straight onto the widget

    QTest::newRow("at rest") << false << "1 1 1" << 1 << 0;
    QTest::newRow("each new key") << false << "1 2 2 3" << 3 << 0;
    QTest::newRow("back to an earlier key") << false << "1 2 1" << 3 << 0;
    QTest::newRow("a setting changed") << false << "1 - 1 1" << 2 << 0;
    QTest::newRow("moving, straight") << true << "1 2 3" << 0 << 3;
    QTest::newRow("moving, then at rest") << true << "1 2 2 2" << 1 << 2;
    QTest::newRow("at rest, a setting changed") << true << "1 1 - 1" << 2 << 1;
    QTest::newRow("at rest, then moving again") << true << "1 1 4 4" << 2 << 2;
}

// Each paint shows the bar of its key, whether blitted or painted straight.
void TestFaceCache::keyedFacePaintsWhenItsKeyMoves()
{
    QFETCH(bool, paintStraight);
    QFETCH(QString, steps);
    QFETCH(int, kept);
    QFETCH(int, straight);

    KeyedFace<double> face(true, paintStraight ? KeyedFace<double>::WhileMoving::PaintStraight
                                               : KeyedFace<double>::WhileMoving::Keep);
    KeyedBar bar(&face);
    KeyedBar inPlace(nullptr);
    for (const QString &step : steps.split(QLatin1Char(' '))) {
        if (step == QLatin1String("-")) {
            face.invalidate();
            continue;
        }
        bar.key = inPlace.key = step.toDouble();
        QCOMPARE(ZebTest::largestDifference(ZebTest::render(&bar, 60, 10), ZebTest::render(&inPlace, 60, 10)), 0);
    }
    QCOMPARE(bar.kept, kept);
    QCOMPARE(bar.straight, straight);
}

// A key of several numbers or a text is the same only when all of it is.
void TestFaceCache::keyedFaceComparesTheWholeKey()
{
    QWidget widget;
    widget.resize(20, 20);
    QImage target(20, 20, QImage::Format_ARGB32_Premultiplied);
    int painted = 0;
    const FaceCache::Painter paint = [&painted](QPainter *) { ++painted; };

    KeyedFace<std::array<double, 3>> numbers;
    for (const std::array<double, 3> &key : {std::array<double, 3>{1, 2, 3}, {1, 2, 3}, {1, 2, 4}, {0, 2, 4}}) {
        QPainter painter(&target);
        numbers.draw(&painter, &widget, key, paint);
    }
    QCOMPARE(painted, 3);

    painted = 0;
    KeyedFace<QString> text;
    for (const QString &key : {QStringLiteral("12 km/h"), QStringLiteral("12 km/h"), QStringLiteral("13 km/h")}) {
        QPainter painter(&target);
        text.draw(&painter, &widget, key, paint);
    }
    QCOMPARE(painted, 2);
}

ZEB_TEST(TestFaceCache)
#include "tst_facecache.moc"
