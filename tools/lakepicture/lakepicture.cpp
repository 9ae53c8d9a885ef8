// Paints the picture under the water ripples: a mountain lake at sunset, 405 x 385 pixels,
// written as JPEG.
//
//   zeblakepicture <output file>
//
// Everything is drawn from code with a fixed random seed, so the picture is the same on
// every run.

#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QtMath>

#include <cstdio>

namespace {

// Paints the scene from back to front above the horizon line, then makes the water from a copy of
// it. Sky, mountains and shore must be finished before main takes that copy, because drawLake
// reads its reflection from it. Each random generator has its own fixed seed and is read in a
// fixed order, so adding or removing a draw changes what later draws from that generator give.
constexpr int Width = 405;
constexpr int Height = 385;
constexpr int Horizon = 215;

void drawSky(QPainter &p)
{
    QLinearGradient sky(0, 0, 0, Horizon);
    sky.setColorAt(0.0, QColor(38, 52, 110));
    sky.setColorAt(0.45, QColor(200, 110, 140));
    sky.setColorAt(0.8, QColor(250, 170, 90));
    sky.setColorAt(1.0, QColor(255, 214, 140));
    p.fillRect(0, 0, Width, Horizon, sky);

    // Centred on the sun and transparent at radius 120. The fill stops at Horizon, which cuts off
    // the glow's lower part.
    QRadialGradient glow(QPointF(270, 170), 120);
    glow.setColorAt(0, QColor(255, 240, 190, 230));
    glow.setColorAt(0.25, QColor(255, 210, 130, 120));
    glow.setColorAt(1, QColor(255, 180, 100, 0));
    p.fillRect(0, 0, Width, Horizon, glow);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 246, 214));
    // The sun. drawLake repeats its x of 270 for the glitter, so the two must move together.
    p.drawEllipse(QPointF(270, 170), 26, 26);

    // Stars in the dark top of the sky.
    QRandomGenerator random(7);
    // The clouds below read on from the same generator, so another number of stars also moves the
    // clouds.
    for (int i = 0; i < 60; ++i) {
        const double x = random.bounded(Width);
        const double y = random.bounded(70);
        p.setBrush(QColor(255, 255, 255, 90 + random.bounded(140)));
        p.drawEllipse(QPointF(x, y), 0.8, 0.8);
    }

    // Long thin clouds lit from below.
    for (int i = 0; i < 6; ++i) {
        const double y = 60 + i * 18 + random.bounded(8);
        // From -80 to 324, so a cloud may begin left of the picture or run past its right edge,
        // where it is clipped.
        const double x = random.bounded(Width) - 80;
        const double w = 120 + random.bounded(120);
        QLinearGradient cloud(0, y - 4, 0, y + 5);
        cloud.setColorAt(0, QColor(120, 80, 130, 150));
        cloud.setColorAt(1, QColor(255, 190, 150, 170));
        p.setBrush(cloud);
        p.drawRoundedRect(QRectF(x, y, w, 7), 3.5, 3.5);
    }
}

QPainterPath ridge(double base, double height, double wavelength, double phase, int seed)
{
    QRandomGenerator random(seed);
    QPainterPath path(QPointF(0, Horizon));
    for (int x = 0; x <= Width; x += 5) {
        const double noise = random.bounded(6.0);
        const double y = base - height * (0.55 + 0.45 * qSin(x / wavelength + phase))
                         - height * 0.35 * qSin(x / (wavelength * 0.37) + phase * 2) - noise;
        path.lineTo(x, y);
    }
    path.lineTo(Width, Horizon);
    path.closeSubpath();
    return path;
}

void drawMountains(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 90, 140));
    // Far to near: each ridge is lower, darker and more tightly waved than the one before, and
    // hides its foot.
    p.drawPath(ridge(Horizon - 20, 90, 55, 0.8, 1));
    p.setBrush(QColor(80, 62, 108));
    p.drawPath(ridge(Horizon - 5, 60, 38, 2.1, 2));
    p.setBrush(QColor(42, 40, 70));
    p.drawPath(ridge(Horizon + 2, 28, 22, 4.0, 3));
}

// Uses the caller's pen and brush. The outline goes down the right side and back up the left, so
// the second loop counts backwards. For h 40 the tiers lie 10 apart, and reach from 4.8 to 13.2 to
// each side.
void drawPine(QPainter &p, double x, double baseY, double h)
{
    QPainterPath tree;
    tree.moveTo(x, baseY - h);
    for (int tier = 0; tier < 4; ++tier) {
        const double y = baseY - h + h * (tier + 1) / 4.0;
        const double half = h * (0.12 + 0.07 * tier);
        tree.lineTo(x + half, y);
        tree.lineTo(x + half * 0.4, y);
    }
    tree.lineTo(x + 1.5, baseY);
    tree.lineTo(x - 1.5, baseY);
    for (int tier = 3; tier >= 0; --tier) {
        const double y = baseY - h + h * (tier + 1) / 4.0;
        const double half = h * (0.12 + 0.07 * tier);
        tree.lineTo(x - half * 0.4, y);
        tree.lineTo(x - half, y);
    }
    tree.closeSubpath();
    p.drawPath(tree);
}

void drawShore(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(24, 28, 40));
    QPainterPath shore(QPointF(0, Horizon - 14));
    shore.cubicTo(60, Horizon - 20, 110, Horizon - 4, 160, Horizon);
    shore.lineTo(0, Horizon);
    shore.closeSubpath();
    p.drawPath(shore);

    QRandomGenerator random(11);
    for (int i = 0; i < 14; ++i) {
        const double x = 4 + i * 11 + random.bounded(6.0);
        const double base = Horizon - 10 + i * 0.8;
        // Trees lose 1.2 in height per step to the right, from 34 to 60 for the first down to
        // about 18 to 44 for the last.
        drawPine(p, x, base, 34 + random.bounded(26.0) - i * 1.2);
    }
}

void drawLake(QPainter &p, const QImage &above)
{
    // The reflection: the scene above mirrored, darkened and tinted toward the water colour.
    const int depth = Height - Horizon;
    for (int y = 0; y < depth; ++y) {
        // The first water row mirrors row 214 and the last, y 169, mirrors row 45. The lower limit
        // matters only if the water becomes deeper than the sky is high.
        const int sourceY = qMax(0, Horizon - 1 - y);
        const double fade = double(y) / depth;
        for (int x = 0; x < Width; ++x) {
            // A small sideways shimmer that grows toward the viewer.
            const int shift = int(qRound(qSin(y * 0.9 + x * 0.02) * (1 + fade * 3)));
            // The shift is up to 1 pixel at the horizon and nearly 4 at the bottom, so x is
            // clamped to stay inside the picture at both sides.
            const QColor c = above.pixelColor(qBound(0, x + shift, Width - 1), sourceY);
            // The scene's share falls from 0.75 to about 0.35. Halfway down it is 0.575, so a red
            // of 200 becomes 200 * 0.575 + 22 * 0.425, or 124.
            const double keep = 0.75 - 0.35 * fade;
            const QColor water(22, 46, 86);
            p.setPen(QColor(int(c.red() * keep + water.red() * (1 - keep)),
                            int(c.green() * keep + water.green() * (1 - keep)),
                            int(c.blue() * keep + water.blue() * (1 - keep))));
            p.drawPoint(x, Horizon + y);
        }
    }

    // The sun's glitter path.
    QRandomGenerator random(5);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 140; ++i) {
        const double y = Horizon + 4 + random.bounded(double(depth - 8));
        // The path widens with distance from the horizon, from about 10 to each side at the top to
        // about 83 at the bottom.
        const double spread = 8 + (y - Horizon) * 0.45;
        const double x = 270 + (random.bounded(2.0) - 1.0) * spread;
        p.setBrush(QColor(255, 236, 180, 90 + random.bounded(120)));
        p.drawRoundedRect(QRectF(x, y, 4 + random.bounded(10.0), 1.6), 0.8, 0.8);
    }
}

} // namespace

int main(int argc, char **argv)
{
    // A platform already chosen in the environment is kept. This must come before the application
    // object, which reads it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: zeblakepicture <output file>\n");
        return 2;
    }

    QImage image(Width, Height, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        drawSky(p);
        drawMountains(p);
        drawShore(p);
    }
    // A separate copy, so drawLake reads the finished scene while it paints on image.
    const QImage above = image.copy();
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        drawLake(p, above);
    }

    // The format is given by name, so the output file's extension does not matter.
    if (!image.save(QString::fromLocal8Bit(argv[1]), "JPG", 90)) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
