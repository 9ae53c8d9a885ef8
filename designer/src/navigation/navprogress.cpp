/*
 * Paints a row of step marks in one of three looks and keeps the picture until a setting changes.
 * The plain passes draw the whole track and its captions first, and the current-colour passes
 * paint the reached part over them. Marks, lines and texts share one column grid derived from the
 * width and maxStep. To go past the present number of captions, set the captions first, then the
 * maximum, then the current step.
 */
#include "navprogress.h"

#include "cache/facecache.h"
#include "drawing/iconfont.h"
#include "values/assign.h"
#include "values/enumvalue.h"

#include <QPainter>
#include <QPolygonF>

namespace {

const QChar IconCheck(0xf00c);

// A default font of `pixelSize` pixels (at least one: a tiny widget still draws something),
// completed from the widget's font as a painter on the widget completes it.
QFont pixelFont(const QWidget *widget, int pixelSize, bool bold = false)
{
    QFont font;
    font.setPixelSize(qMax(1, pixelSize));
    font.setBold(bold);
    return FaceCache::widgetFont(widget, font);
}

void drawCentered(QPainter *painter, const QRectF &box, const QString &text)
{
    painter->drawText(box, Qt::AlignCenter, text);
}

} // namespace

NavProgress::NavProgress(QWidget *parent)
    : QWidget(parent)
    , maxStep(5)
    , currentStep(1)
    , navStyle(NavStyle_JD)
    , background(100, 100, 100)
    , foreground(255, 255, 255)
    , currentBackground(100, 184, 255)
    , currentForeground(255, 255, 255)
    , topInfo({QStringLiteral("step1"), QStringLiteral("step2"), QStringLiteral("step3"),
               QStringLiteral("step4"), QStringLiteral("step5")})
    , bottomInfo({QStringLiteral("2016-11-24 20:57:58"), QStringLiteral("2016-11-24 21:55:56")})
    , iconFont(IconFont::fontAwesome())
    , face(new FaceCache(true))
{
    setFont(QFont(QStringLiteral("Microsoft Yahei"), 10));
}

// Defined here, where FaceCache is complete: the unique_ptr cannot delete a type that is only
// declared.
NavProgress::~NavProgress() = default;

void NavProgress::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The function draws through p, not the outer painter, because the cache keeps what it draws.
    // Each pass of a look paints over the one before, so their order matters.
    face->draw(&painter, this, [this](QPainter *p) {
        p->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        switch (navStyle) {
        case NavStyle_JD:
            drawBg_JD(p);
            drawText_JD(p);
            drawCurrentBg_JD(p);
            drawCurrentText_JD(p);
            break;
        case NavStyle_TB:
            drawBg_TB(p);
            drawText_TB(p);
            drawCurrentBg_TB(p);
            break;
        case NavStyle_ZFB:
            drawBg_ZFB(p);
            drawText_ZFB(p);
            drawCurrentBg_ZFB(p);
            break;
        }
    });
}

void NavProgress::changeFace()
{
    // update alone would show the kept picture again.
    face->invalidate();
    update();
}

// At height 80 the radius is 20 and the line runs at 24, so the circles span 4 to 44.
void NavProgress::drawBg_JD(QPainter *painter)
{
    const int radius = height() / 2 / 2;
    drawNumberedTrack(painter, radius, radius + radius / 5);
}

void NavProgress::drawText_JD(QPainter *painter)
{
    const int half = height() / 2;
    drawTexts(painter, topInfo, maxStep, background, half, half, half / 3);
}

// Repeats the radius and line of drawBg_JD, so the two must change together. The reached circles
// are smaller, 16 against 20 at height 80, leaving a ring of the plain colour; they cover the
// plain numbers, which are therefore drawn again.
void NavProgress::drawCurrentBg_JD(QPainter *painter)
{
    const int radius = height() / 2 / 2;
    const double lineY = radius + radius / 5;
    const int reached = radius - radius / 5;
    painter->save();
    drawReachedTrack(painter, reached, lineY);
    drawNumbers(painter, currentStep, reached, lineY, currentForeground);
    painter->restore();
}

// Uses the same boxes and font size as drawText_JD so that the new colour lands exactly on the
// plain captions.
void NavProgress::drawCurrentText_JD(QPainter *painter)
{
    const int half = height() / 2;
    drawTexts(painter, topInfo, currentStep, currentBackground, half, half, half / 3);
}

void NavProgress::drawBg_TB(QPainter *painter)
{
    drawNumberedTrack(painter, height() / 3 / 2, height() / 2);
}

void NavProgress::drawText_TB(QPainter *painter)
{
    const int third = height() / 3;
    drawTexts(painter, topInfo, maxStep, background, 0, third, third / 3);
    // Limited by currentStep: a bottom text appears only once its step is reached.
    drawTexts(painter, bottomInfo, currentStep, background, 2 * third, third, third / 3);
}

void NavProgress::drawCurrentBg_TB(QPainter *painter)
{
    const int radius = height() / 3 / 2;
    const double lineY = height() / 2;
    const int reached = radius - radius / 5;
    painter->save();
    drawReachedTrack(painter, reached, lineY);

    // The check marks cover the numbers of the reached steps.
    iconFont.setPixelSize(qMax(1, reached));
    painter->setFont(FaceCache::widgetFont(this, iconFont));
    painter->setPen(currentForeground);
    for (int i = 0; i < currentStep; ++i) {
        drawCentered(painter, QRectF(stepCenter(i) - reached, lineY - reached, 2 * reached, 2 * reached), IconCheck);
    }
    painter->restore();
}

void NavProgress::drawBg_ZFB(QPainter *painter)
{
    painter->save();
    drawTrack(painter, height() / 3 / 3, height() / 2, background, 4);
    painter->restore();
}

void NavProgress::drawText_ZFB(QPainter *painter)
{
    const int third = height() / 3;
    drawTexts(painter, topInfo, maxStep, background, 0, third, third / 3);

    // The first bottom text under the first step, the last under the last step.
    painter->save();
    painter->setPen(background);
    painter->setFont(pixelFont(this, third / 3));
    drawCentered(painter, stepBox(0, 2 * third, third), bottomInfo.value(0));
    // With one step both texts would share a column, so only the first is drawn. A single bottom
    // text appears at both ends; for an empty list value(-1) gives an empty string.
    if (maxStep > 1) {
        drawCentered(painter, stepBox(maxStep - 1, 2 * third, third), bottomInfo.value(bottomInfo.size() - 1));
    }
    painter->restore();
}

// Marks the current step alone; the steps before it keep the plain colour, unlike in the other
// looks.
void NavProgress::drawCurrentBg_ZFB(QPainter *painter)
{
    const int h = height();
    const int third = h / 3;
    const int radius = third / 3;
    const double lineY = h / 2;
    const int sw = stepWidth();
    const double center = stepCenter(currentStep - 1);

    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(currentBackground);
    painter->drawEllipse(QPointF(center, lineY), radius, radius);

    // The bubble over the current step, covering its caption, with its pointer below.
    const int q = h / 4;
    // With 500 by 80 pixels and five steps, the bubble of the first step runs from 25 to 75 and is
    // 20 high.
    const QRectF bubble(center - sw / 4, 0, sw / 2, q);
    painter->drawRoundedRect(bubble, q / 2, q / 2, Qt::AbsoluteSize);

    painter->setPen(currentForeground);
    painter->setFont(pixelFont(this, int(q / 1.9), true));
    drawCentered(painter, bubble, topInfo.value(currentStep - 1));

    painter->setPen(Qt::NoPen);
    // The pointer keeps its size of 20 by 10 at any widget height. Its upper edge lies on the
    // bubble's bottom, and it is filled with the brush still set from the bubble.
    const QPolygonF pointer({QPointF(center - 10, q), QPointF(center + 10, q), QPointF(center, q + 10)});
    painter->drawPolygon(pointer, Qt::OddEvenFill);
    painter->restore();
}

// maxStep is at least 1, so the division is defined. It drops the remainder: 503 pixels and 7
// steps give 71 each and leave 6 unused at the right.
int NavProgress::stepWidth() const
{
    return width() / maxStep;
}

QRectF NavProgress::stepBox(int step, int top, int rowHeight) const
{
    const int sw = stepWidth();
    return QRectF(double(step) * sw, top, sw, rowHeight);
}

// Steps count from 0 here, so the current one is currentStep - 1. At width 500 with five steps the
// centres are 50, 150 and so on to 450.
double NavProgress::stepCenter(int step) const
{
    const int sw = stepWidth();
    return sw / 2 + double(step) * sw;
}

void NavProgress::drawNumberedTrack(QPainter *painter, int radius, double lineY)
{
    painter->save();
    drawTrack(painter, radius, lineY, background, 4);
    drawNumbers(painter, maxStep, radius, lineY, foreground);
    painter->restore();
}

void NavProgress::drawTexts(QPainter *painter, const QStringList &texts, int count, const QColor &color,
                            int top, int rowHeight, int pixelSize)
{
    painter->save();
    painter->setPen(color);
    painter->setFont(pixelFont(this, pixelSize));
    for (int i = 0; i < count; ++i) {
        drawCentered(painter, stepBox(i, top, rowHeight), texts.value(i));
    }
    painter->restore();
}

// Leaves its pen and brush set, so callers save and restore the painter. The lines go first so
// that the circles cover their ends. The pen width is a whole-number quotient: a radius below
// penDivisor gives 0, which Qt draws one pixel wide.
void NavProgress::drawTrack(QPainter *painter, int radius, double lineY, const QColor &color, int penDivisor)
{
    painter->setPen(QPen(color, radius / penDivisor, Qt::SolidLine, Qt::RoundCap));
    painter->setBrush(Qt::NoBrush);
    for (int i = 0; i < maxStep - 1; ++i) {
        painter->drawLine(QPointF(stepCenter(i), lineY), QPointF(stepCenter(i + 1), lineY));
    }

    painter->setPen(Qt::NoPen);
    painter->setBrush(color);
    for (int i = 0; i < maxStep; ++i) {
        painter->drawEllipse(QPointF(stepCenter(i), lineY), radius, radius);
    }
}

void NavProgress::drawReachedTrack(QPainter *painter, int radius, double lineY)
{
    // Thinner than the plain line, which stays visible along both sides: 16 / 7 = 2 against 20 / 4
    // = 5 in NavStyle_JD at height 80.
    painter->setPen(QPen(currentBackground, radius / 7, Qt::SolidLine, Qt::RoundCap));
    painter->setBrush(Qt::NoBrush);
    for (int i = 0; i < currentStep - 1; ++i) {
        painter->drawLine(QPointF(stepCenter(i), lineY), QPointF(stepCenter(i + 1), lineY));
    }
    // Half way on toward the next step, until the last one is reached.
    if (currentStep > 0 && currentStep < maxStep) {
        const double from = stepCenter(currentStep - 1);
        // With step 2 of five current at width 500, this line runs from 150 to 200.
        painter->drawLine(QPointF(from, lineY), QPointF(from + stepWidth() / 2, lineY));
    }

    painter->setPen(Qt::NoPen);
    painter->setBrush(currentBackground);
    for (int i = 0; i < currentStep; ++i) {
        painter->drawEllipse(QPointF(stepCenter(i), lineY), radius, radius);
    }
}

// Must follow the circles, which would otherwise hide the numbers; like drawTrack it leaves the
// painter's state changed.
void NavProgress::drawNumbers(QPainter *painter, int count, int radius, double lineY, const QColor &color)
{
    painter->setPen(color);
    painter->setBrush(Qt::NoBrush);
    painter->setFont(pixelFont(this, radius));
    for (int i = 0; i < count; ++i) {
        const QRectF box(stepCenter(i) - radius, lineY - radius, 2 * radius, 2 * radius);
        drawCentered(painter, box, QString::number(i + 1));
    }
}

int NavProgress::getMaxStep() const
{
    return maxStep;
}

int NavProgress::getCurrentStep() const
{
    return currentStep;
}

NavProgress::NavStyle NavProgress::getNavStyle() const
{
    return navStyle;
}

QColor NavProgress::getBackground() const
{
    return background;
}

QColor NavProgress::getForeground() const
{
    return foreground;
}

QColor NavProgress::getCurrentBackground() const
{
    return currentBackground;
}

QColor NavProgress::getCurrentForeground() const
{
    return currentForeground;
}

QStringList NavProgress::getTopInfo() const
{
    return topInfo;
}

QStringList NavProgress::getBottomInfo() const
{
    return bottomInfo;
}

QSize NavProgress::sizeHint() const
{
    return QSize(500, 80);
}

QSize NavProgress::minimumSizeHint() const
{
    return QSize(50, 20);
}

// maxStep stays as it is: a longer list adds no steps but raises the limit that setMaxStep checks.
void NavProgress::setTopInfo(const QStringList &topInfo)
{
    if (assignChanged(this->topInfo, topInfo)) {
        changeFace();
    }
}

void NavProgress::setBottomInfo(const QStringList &bottomInfo)
{
    if (assignChanged(this->bottomInfo, bottomInfo)) {
        changeFace();
    }
}

void NavProgress::setMaxStep(int maxStep)
{
    // assignChanged stores the value, so the range tests have to come before it.
    if (maxStep < 1 || maxStep > topInfo.size() || !assignChanged(this->maxStep, maxStep)) {
        return;
    }
    // Lowering the maximum to 3 with step 4 current gives 3. A current step left above maxStep
    // would draw marks past the last column.
    currentStep = qMin(currentStep, maxStep);
    changeFace();
}

void NavProgress::setCurrentStep(int currentStep)
{
    if (currentStep < 1 || currentStep > maxStep || !assignChanged(this->currentStep, currentStep)) {
        return;
    }
    changeFace();
}

void NavProgress::setNavStyle(const NavStyle &navStyle)
{
    if (assignEnumerator(this->navStyle, navStyle)) {
        changeFace();
    }
}

void NavProgress::setBackground(const QColor &background)
{
    if (assignChanged(this->background, background)) {
        changeFace();
    }
}

void NavProgress::setForeground(const QColor &foreground)
{
    if (assignChanged(this->foreground, foreground)) {
        changeFace();
    }
}

void NavProgress::setCurrentBackground(const QColor &currentBackground)
{
    if (assignChanged(this->currentBackground, currentBackground)) {
        changeFace();
    }
}

void NavProgress::setCurrentForeground(const QColor &currentForeground)
{
    if (assignChanged(this->currentForeground, currentForeground)) {
        changeFace();
    }
}
