/*
 * Paints a compass panel into a single cached picture, so a setter that changes something drops
 * the whole picture and asks for a repaint. The heading is kept as whole degrees from 0 to 359,
 * which setValue ensures and on which the exact comparisons of the sector name rely. The border
 * width is stored as given and limited only when drawn; the panel, the dots and the characters
 * take their places from that limited width, while the pointer and the texts have fixed sizes.
 * Coordinates run from -100 to 100 about the centre.
 */
#include "gaugecompasspan.h"

#include "cache/facecache.h"
#include "drawing/designbox.h"
#include "values/assign.h"
#include "values/valuerange.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

GaugeCompassPan::GaugeCompassPan(QWidget *parent)
    : QWidget(parent)
    , value(0)
    , bgColor(40, 45, 48)
    , textColor(187, 191, 194)
    , borderColor(34, 163, 169)
    , borderWidth(5)
    , northDotColor(214, 77, 84)
    , otherDotColor(37, 40, 49)
    , pointerColor(214, 77, 84)
    , face(new FaceCache(true))
{
    // Only the family matters for what is painted: the text methods copy this font and set pixel
    // sizes of their own.
    setFont(QFont(QStringLiteral("Microsoft Yahei"), 9));
}

GaugeCompassPan::~GaugeCompassPan() = default;

void GaugeCompassPan::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    face->draw(&painter, this, [this](QPainter *p) {
        toDesignBox(p, this);
        // The disc has to come first, as it is filled and would cover the rest. The value is
        // written last, in the hole of the pointer ring.
        drawBg(p);
        drawFourDots(p);
        drawFourText(p);
        drawPointer(p);
        drawValue(p);
    });
}

// The ring grows inward from radius 85: a width past the whole radius (or below 0) draws as
// the nearest width that still makes a panel.
double GaugeCompassPan::drawnBorderWidth() const
{
    // A width of 200 counts as 170 and one of -3 as 0, so panelSide stays between 0 and 170.
    return qBound(0, borderWidth, 170);
}

// The side of the panel square, the ring's outer edge at radius 85.
double GaugeCompassPan::panelSide() const
{
    // A pen straddles its outline, half its width on each side, so the square shrinks by one full
    // width. At width 6 the side is 164 and the outline runs at radius 82, with the stroke
    // covering 79 to 85.
    return 170 - drawnBorderWidth();
}

void GaugeCompassPan::drawBg(QPainter *painter)
{
    const int border = int(drawnBorderWidth());
    // Both operands of the halving are ints: width 6 gives a corner of -82, and width 5 gives 2
    // and so -83, with a side of 165.
    const double corner = border / 2 - 85;

    painter->save();
    if (border > 0) {
        painter->setPen(QPen(borderColor, border, Qt::SolidLine, Qt::FlatCap));
    } else {
        // A QPen of width 0 still draws a hairline, so no border has to mean no pen.
        painter->setPen(Qt::NoPen);
    }
    painter->setBrush(bgColor);
    painter->drawEllipse(QRectF(corner, corner, panelSide(), panelSide()));
    painter->restore();
}

void GaugeCompassPan::drawFourDots(QPainter *painter)
{
    // At the default width of 5 the dots are centred at 92.5 and cover 87.5 to 97.5, clear of the
    // ring. Without a border they reach exactly 100, the limit of the box; wider borders pull them
    // inward by half the width.
    const double reach = panelSide() / 2 + 10;
    auto dot = [painter](const QColor &color, const QPointF &centre) {
        painter->setBrush(color);
        painter->drawEllipse(centre, 5, 5);
    };

    painter->save();
    painter->setPen(Qt::NoPen);
    dot(northDotColor, QPointF(0, -reach));
    dot(otherDotColor, QPointF(0, reach));
    dot(otherDotColor, QPointF(-reach, 0));
    dot(otherDotColor, QPointF(reach, 0));
    painter->restore();
}

// North, then a quarter turn counter-clockwise for each of west, south and east: each
// character stands just inside the ring with its top facing outward.
void GaugeCompassPan::drawFourText(QPainter *painter)
{
    QFont font = this->font();
    font.setPixelSize(15);

    painter->save();
    painter->setFont(font);
    // Taken after setFont, since the metrics are those of the painter's current font, which would
    // otherwise not be the 15 pixel one.
    const QFontMetrics metrics = painter->fontMetrics();
    // At the default border this is -77.5, just inside the ring's inner edge near radius 80 and
    // well outside the pointer's tip at 55.
    const double top = -panelSide() / 2 + 5;
    auto character = [painter, &metrics, top](const QString &text) {
        const int width = metrics.horizontalAdvance(text);
        painter->drawText(QRectF(-(width / 2), top, width, metrics.height()), Qt::AlignCenter, text);
    };

    painter->setPen(northDotColor);
    character(QStringLiteral("北"));
    painter->setPen(textColor);
    // The turns add up, so the order of the list is what puts each character in its place: -90 is
    // the left side, -180 the bottom and -270 the right. North was drawn before any turn.
    for (const QString &text : {QStringLiteral("西"), QStringLiteral("南"), QStringLiteral("东")}) {
        painter->rotate(-90);
        character(text);
    }
    painter->restore();
}

// A ring 6 wide with a triangular tip reaching radius 55 toward the heading.
void GaugeCompassPan::drawPointer(QPainter *painter)
{
    QPainterPath triangle;
    // The base spans the full width of the ring, but the sides run inside the circle of radius 45
    // until close to the tip. What sticks out is a small point about 18 wide where it leaves the
    // circle and 10 high.
    triangle.addPolygon(QPolygonF({QPointF(45, 0), QPointF(-45, 0), QPointF(0, -55)}));
    triangle.closeSubpath();
    QPainterPath outer;
    outer.addEllipse(QPointF(0, 0), 45, 45);
    QPainterPath inner;
    inner.addEllipse(QPointF(0, 0), 39, 39);

    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(pointerColor);
    // The tip is built pointing up, so the heading serves directly as the clockwise angle: 90
    // points right.
    painter->rotate(value);
    painter->drawPath(outer.subtracted(inner));
    // The hole is cut after the union because the triangle crosses it too; cut from the circle
    // alone, it would be partly filled behind the digits.
    painter->fillPath(triangle.united(outer).subtracted(inner), pointerColor);
    painter->restore();
}

static QString compassSectorName(double heading)
{
    // Exact comparison of doubles works here because stored headings are whole degrees. Only the
    // four cardinal headings get a name of their own: 1 and 89 are both in the north-east sector.
    if (heading == 0) {
        return QStringLiteral("正北");
    } else if (heading > 0 && heading < 90) {
        return QStringLiteral("东北");
    } else if (heading == 90) {
        return QStringLiteral("正东");
    } else if (heading > 90 && heading < 180) {
        return QStringLiteral("东南");
    } else if (heading == 180) {
        return QStringLiteral("正南");
    } else if (heading > 180 && heading < 270) {
        return QStringLiteral("西南");
    } else if (heading == 270) {
        return QStringLiteral("正西");
    } else if (heading > 270 && heading < 360) {
        return QStringLiteral("西北");
    }
    // Headings from 0 to 359 are all handled above; any other argument, 360 included, gets an
    // empty name.
    return QString();
}

void GaugeCompassPan::drawValue(QPainter *painter)
{
    QFont font = this->font();
    font.setPixelSize(26);

    painter->save();
    painter->setFont(font);
    painter->setPen(textColor);
    // The degree sign is centred together with the digits, so the number itself sits slightly left
    // of the middle.
    painter->drawText(QRectF(-100, -100, 200, 200), Qt::AlignCenter,
                      QStringLiteral("%1°").arg(value, 0, 'f', 0));
    font.setPixelSize(10);
    // The painter keeps its own copy of the font, so the new size takes effect only when it is set
    // again.
    painter->setFont(font);
    painter->setPen(QColor(Qt::gray));
    // Because of the top alignment only the upper edge counts: it places the name 12 below the
    // centre, under the large digits.
    painter->drawText(QRectF(-100, 12, 200, 200), Qt::AlignTop | Qt::AlignHCenter, compassSectorName(value));
    painter->restore();
}

void GaugeCompassPan::changeFace()
{
    face->invalidate();
    update();
}

double GaugeCompassPan::getValue() const { return value; }
QColor GaugeCompassPan::getBgColor() const { return bgColor; }
QColor GaugeCompassPan::getTextColor() const { return textColor; }
QColor GaugeCompassPan::getBorderColor() const { return borderColor; }
int GaugeCompassPan::getBorderWidth() const { return borderWidth; }
QColor GaugeCompassPan::getNorthDotColor() const { return northDotColor; }
QColor GaugeCompassPan::getOtherDotColor() const { return otherDotColor; }
QColor GaugeCompassPan::getPointerColor() const { return pointerColor; }

QSize GaugeCompassPan::sizeHint() const
{
    return QSize(200, 200);
}

QSize GaugeCompassPan::minimumSizeHint() const
{
    return QSize(50, 50);
}

// The equality test compares the argument as given, so 10.5 after 10 stores 10 again.  The
// remainder is taken on the whole-degree double, exactly, so no heading can overflow an int,
// and a negative one counts back from 360; adding 0 turns -0 into 0.
void GaugeCompassPan::setValue(double value)
{
    // NaN and the infinities have to go first: their remainder would be NaN, which matches no
    // sector and would be stored as the heading.
    if (!ValueRange::isFinite(value) || value == this->value) {
        return;
    }
    // fmod keeps the sign of its first argument. 725.9 is cut to 725 and leaves 5; -725.9 is cut
    // to -725 and leaves -5, which becomes 355 below. For -360 the remainder is a negative zero,
    // which the test below lets through.
    double heading = std::fmod(std::trunc(value), 360.0);
    if (heading < 0) {
        heading += 360;
    }
    this->value = heading + 0.0;
    changeFace();
}

void GaugeCompassPan::setBgColor(const QColor &bgColor)
{
    if (assignChanged(this->bgColor, bgColor)) {
        changeFace();
    }
}

void GaugeCompassPan::setTextColor(const QColor &textColor)
{
    // Used for three of the direction characters and the large digits; the sector name stays grey
    // whatever is set here.
    if (assignChanged(this->textColor, textColor)) {
        changeFace();
    }
}

void GaugeCompassPan::setBorderColor(const QColor &borderColor)
{
    if (assignChanged(this->borderColor, borderColor)) {
        changeFace();
    }
}

void GaugeCompassPan::setBorderWidth(int borderWidth)
{
    // Stored without a limit, so getBorderWidth returns what was set: 500 reads back as 500 though
    // it is drawn as 170.
    if (assignChanged(this->borderWidth, borderWidth)) {
        changeFace();
    }
}

void GaugeCompassPan::setNorthDotColor(const QColor &northDotColor)
{
    // The north character takes this colour as well as the dot.
    if (assignChanged(this->northDotColor, northDotColor)) {
        changeFace();
    }
}

void GaugeCompassPan::setOtherDotColor(const QColor &otherDotColor)
{
    if (assignChanged(this->otherDotColor, otherDotColor)) {
        changeFace();
    }
}

void GaugeCompassPan::setPointerColor(const QColor &pointerColor)
{
    if (assignChanged(this->pointerColor, pointerColor)) {
        changeFace();
    }
}
