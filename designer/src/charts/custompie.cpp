/*
 * Draws the slices held in two parallel lists, labels and values, as a pie centred on the origin.
 * The slots that fill the lists refuse a value that is not finite or store 0 for it, because one
 * would spoil the total and with it every angle. Painting goes through the FaceCache, so a change
 * to what drawPie() reads has to invalidate it; changeFace() does that and asks for a repaint too.
 */
#include "custompie.h"

#include "cache/facecache.h"
#include "drawing/designbox.h"
#include "piechart_p.h"
#include "values/assign.h"
#include "values/valuerange.h"

#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {

// A text value as a slice value: a decimal number, 0 when it is none or not finite.
double sliceValue(const QString &text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0;
}

bool allFinite(const QList<double> &values)
{
    return std::all_of(values.cbegin(), values.cend(), [](double value) { return std::isfinite(value); });
}

} // namespace

CustomPie::CustomPie(QWidget *parent)
    : QWidget(parent)
    , textColor(255, 255, 255)
    , borderColor(255, 0, 0)
    , colors(PieChart::palette())
    , explodedAll(false)
    , explodedIndex(-1)
    , showPercent(false)
    , holeSize(0)
    , face(new FaceCache(true))
{
    setInfos(QStringLiteral("非常好,5|正常,6|不合格,4"));
}

CustomPie::~CustomPie() = default;

void CustomPie::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    face->draw(&painter, this, [this](QPainter *p) {
        toDesignBox(p, this);
        drawPie(p);
    });
}

void CustomPie::drawPie(QPainter *painter)
{
    painter->save();
    // The control's own font at the labels' size.
    QFont font = this->font();
    font.setPixelSize(17);
    painter->setFont(font);

    const QRectF pieRect(-93, -93, 186, 186);
    const double total = getSumValue();
    double start = 0;
    for (int i = 0; i < sliceCount(); ++i) {
        // The text set in the constructor has 5, 6 and 4 of 15: spans of 120, 144 and 96 degrees,
        // with middles at 60, 192 and 312.
        const double span = values.at(i) / total * 360;
        // Multiplied first, so that a slice of exactly 7 % is 7, not a hair above it.
        const double percent = values.at(i) * 100 / total;
        const int middle = ValueRange::toInt(span / 2 + start);

        QRectF rect = pieRect;
        painter->setPen(Qt::NoPen);
        if (explodedAll || i == explodedIndex) {
            painter->setPen(QPen(borderColor, 1));
            // Pulled 6 units outwards along the slice's middle; the label's place, worked out
            // below, does not move with it.
            rect.moveCenter(getOffsetPoint(middle, 6));
        }
        painter->setBrush(sliceColor(i));
        PieChart::drawSlice(painter, rect, PieChart::sixteenths(start), PieChart::sixteenths(span));

        const QString &label = labels.at(i);
        QString text = label;
        if (showPercent && percent > 7) {
            // Filled in one pass, so a "%2" in a label stays as it is.
            text = QStringLiteral("%1%2%3%").arg(label, label.isEmpty() ? QString() : QStringLiteral("\n"),
                                                 QString::number(percent, 'f', 0));
        }
        // The bigger the share, the nearer the label sits to the centre: a slice of 5 in 15 (33 %)
        // gets radius 55, one of 4 in 15 (27 %) gets 60.
        const int radius = percent >= 50 ? 45 : (percent >= 30 ? 55 : 60);
        const QPoint centre = getOffsetPoint(middle, radius);
        painter->setPen(textColor);
        painter->drawText(QRect(centre - QPoint(40, 30), QSize(80, 60)), Qt::AlignCenter, text);

        start += span;
    }
    painter->restore();
}

int CustomPie::sliceCount() const
{
    // The shorter list rules, so both can be read up to this count. getSumValue() adds up the same
    // slices, so surplus values take no share of the circle.
    return qMin(labels.size(), values.size());
}

QColor CustomPie::sliceColor(int index) const
{
    if (colors.isEmpty()) {
        static const QList<QColor> builtIn = PieChart::palette();
        return builtIn.at(index % builtIn.size());
    }
    // With three colours, slice 4 takes colour 1. The empty list has to be handled before this,
    // since a remainder by zero is undefined.
    return colors.at(index % colors.size());
}

double CustomPie::getSumValue() const
{
    double sum = 0;
    for (int i = 0; i < sliceCount(); ++i) {
        sum += values.at(i);
    }
    // With no slices or only zeros the sum is 0; dividing by 1 instead gives spans of 0 rather
    // than NaN.
    return sum == 0 ? 1 : sum;
}

// The point `radius` away from the centre in the direction `angle` (degrees counter-clockwise
// from three o'clock), in whole units.
QPoint CustomPie::getOffsetPoint(double angle, int radius) const
{
    const double radians = qDegreesToRadians(angle);
    int x = qAbs(int(radius * std::cos(radians)));
    int y = qAbs(int(radius * std::sin(radians)));
    // The lengths are cut to whole numbers first and the signs follow from the angle, which is
    // expected between 0 and 360. Screen y grows downwards, so the upper half is negative: 60
    // degrees at radius 55 gives (27, -47).
    if (angle > 90 && angle < 270) {
        x = -x;
    }
    if (angle < 180) {
        y = -y;
    }
    return QPoint(x, y);
}

void CustomPie::changeFace()
{
    face->invalidate();
    update();
}

QColor CustomPie::getTextColor() const { return textColor; }
QColor CustomPie::getBorderColor() const { return borderColor; }
QString CustomPie::getInfos() const { return infos; }

QSize CustomPie::sizeHint() const
{
    return QSize(200, 200);
}

QSize CustomPie::minimumSizeHint() const
{
    return QSize(20, 20);
}

void CustomPie::setInfos(const QString &infos)
{
    if (this->infos == infos) {
        return;
    }
    labels.clear();
    values.clear();
    for (const PieChart::Item &item : PieChart::parse(infos)) {
        labels.append(item.label);
        values.append(sliceValue(item.value));
    }
    this->infos = infos;
    changeFace();
}

void CustomPie::setDataPie(const QList<QString> &labels, const QList<double> &values)
{
    if (!allFinite(values)) {
        return;
    }
    this->labels = labels;
    this->values = values;
    changeFace();
}

void CustomPie::appendPie(const QString &label, double value, const QString &)
{
    if (!std::isfinite(value)) {
        return;
    }
    labels.append(label);
    values.append(value);
    // Unlike changeFace() this asks for no repaint, so after adding slices the caller has to call
    // update() to see them at once.
    face->invalidate();
}

void CustomPie::clearPie()
{
    labels.clear();
    values.clear();
    infos.clear();
    face->invalidate();
}

void CustomPie::loadPercent()
{
    showPercent = true;
    changeFace();
}

void CustomPie::setExplodedAll(bool explodedAll)
{
    if (assignChanged(this->explodedAll, explodedAll)) {
        changeFace();
    }
}

void CustomPie::setExplodedIndex(int index)
{
    // The index is not checked against the slices: one that matches none, like -1, pulls none out.
    if (assignChanged(explodedIndex, index)) {
        changeFace();
    }
}

void CustomPie::setTextColor(const QColor &textColor)
{
    if (assignChanged(this->textColor, textColor)) {
        changeFace();
    }
}

void CustomPie::setBorderColor(const QColor &borderColor)
{
    if (assignChanged(this->borderColor, borderColor)) {
        changeFace();
    }
}

void CustomPie::setColors(const QList<QColor> &colors)
{
    this->colors = colors;
    changeFace();
}

void CustomPie::setHoleSize(double holeSize)
{
    if (std::isfinite(holeSize) && assignChanged(this->holeSize, holeSize)) {
        update();
    }
}

void CustomPie::setDefaultColor(bool)
{
}

void CustomPie::initPie()
{
}
