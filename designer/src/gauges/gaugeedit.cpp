#include "gaugeedit.h"

#include "cache/childpictures.h"
#include "cache/facecache.h"
#include "drawing/designbox.h"
#include "gaugepointer_p.h"
#include "gaugescale_p.h"
#include "gaugevalue_p.h"
#include "values/assign.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QRegExpValidator>
#include <QTimer>
#include <QWheelEvent>

GaugeEdit::GaugeEdit(QWidget *parent)
    : QWidget(parent)
    , gauge(new GaugeValue(this, true, 0.5))
    , unit(QStringLiteral("℃"))
    , startAngle(60)
    , endAngle(60)
    , outerCircleColor(80, 80, 80)
    , innerCircleColor(60, 60, 60)
    , centerCircleColor(60, 60, 60)
    , usedColor(24, 189, 155)
    , freeColor(250, 250, 250)
    , textColor(255, 255, 255)
    , focusGrow(0)
    , picture(new KeyedFace<double>(true))
    , editorPicture(new ChildPictures(this))
{
    connect(gauge->timer, &QTimer::timeout, this, &GaugeEdit::updateValue);

    // A number: an optional minus sign, digits, and at most one point followed by digits.
    lineEdit = new QLineEdit(this);
    lineEdit->setText(QStringLiteral("0"));
    lineEdit->setAlignment(Qt::AlignCenter);
    lineEdit->setValidator(new QRegExpValidator(QRegExp(QStringLiteral("^-?[0-9]+([.]{1}[0-9]+){0,1}$")), this));
    lineEdit->installEventFilter(this);
    connect(lineEdit, &QLineEdit::textChanged, this, &GaugeEdit::changeFont);
    connect(lineEdit, &QLineEdit::editingFinished, this, &GaugeEdit::commitText);
    initStyle();
    // Text larger than 64 px is drawn as outlines on every paint, which makes a one- or
    // two-digit number cost more than the rest of the gauge; while the editor is not being
    // edited it looks the same from paint to paint.
    editorPicture->keep(lineEdit, ChildPictures::Made::AfterControl);
}

// The editor goes only with the gauge's QWidget part, after these members: losing the focus
// on its way out it would finish editing and repaint into a gauge that is no longer there.
GaugeEdit::~GaugeEdit()
{
    lineEdit->removeEventFilter(this);
    disconnect(lineEdit, nullptr, this, nullptr);
}

ZEB_GAUGE_RANGE_MEMBERS(GaugeEdit)
ZEB_GAUGE_VALUE_ACCESSORS(GaugeEdit)
ZEB_GAUGE_ANIMATION_MEMBERS(GaugeEdit)

void GaugeEdit::setValue(double value)
{
    if (!gauge->setValue(value)) {
        return;
    }
    emit valueChanged(gauge->value);
    emit valueChanged(ValueRange::toInt(gauge->value));
    gauge->show();
    showValue();
}

// The editor shows the set value at once; only the band glides.
void GaugeEdit::showValue()
{
    lineEdit->setText(QString::number(gauge->value, 'g', 6));
}

// What was typed becomes the value once editing finishes, so any number of the range can be
// typed digit by digit (75 in a range of 50 to 100 passes through 7, below the range).  A
// text left as it was shown is not taken again: it may be the value rounded to six digits.
void GaugeEdit::commitText()
{
    if (!lineEdit->isModified()) {
        return;
    }
    bool ok = false;
    const double typed = lineEdit->text().toDouble(&ok);
    if (ok) {
        setValue(typed);
    }
    showValue();
}

// A step starts from the number on show: one typed and not yet taken is taken first (a half
// typed one cannot be, and the step starts from the set value).
void GaugeEdit::stepValue(double steps)
{
    if (lineEdit->hasAcceptableInput()) {
        commitText();
    }
    setValue(gauge->value + steps);
}

bool GaugeEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != lineEdit) {
        return QWidget::eventFilter(watched, event);
    }

    switch (event->type()) {
    case QEvent::FocusIn:
        focusGrow = 8;
        changeFace();
        break;
    case QEvent::FocusOut:
        focusGrow = 0;
        changeFace();
        // A number left half typed ("-", "12.") cannot be taken: the value shows again.
        if (!lineEdit->hasAcceptableInput()) {
            showValue();
        }
        break;
    case QEvent::KeyPress:
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Up:
            stepValue(1);
            break;
        case Qt::Key_Down:
            stepValue(-1);
            break;
        case Qt::Key_PageUp:
            stepValue(10);
            break;
        case Qt::Key_PageDown:
            stepValue(-10);
            break;
        default:
            break;
        }
        break;
    case QEvent::Wheel: {
        // One step per notch of 120; less than a notch does nothing.
        const int steps = static_cast<QWheelEvent *>(event)->angleDelta().y() / 8 / 15;
        if (steps != 0) {
            stepValue(steps);
        }
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void GaugeEdit::resizeEvent(QResizeEvent *)
{
    lineEdit->resize(size());
    changeFont();
}

// The discs, the band and the unit follow the drawn value, the focus and the settings, so a
// paint at rest is a blit; the editor paints itself on top.
void GaugeEdit::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    picture->draw(&painter, this, gauge->currentValue, [this](QPainter *p) {
        toDesignBox(p, this);
        drawOuterCircle(p);
        drawInnerCircle(p);
        drawProgress(p);
        drawCenterCircle(p);
        drawUnit(p);
    });
    editorPicture->paintedControl(&painter);
}

void GaugeEdit::drawCircle(QPainter *painter, int radius, const QColor &color)
{
    GaugePointer::disc(painter, color, radius);
}

void GaugeEdit::drawOuterCircle(QPainter *painter)
{
    drawCircle(painter, 91 + focusGrow, outerCircleColor);
}

void GaugeEdit::drawInnerCircle(QPainter *painter)
{
    drawCircle(painter, 80 + focusGrow, innerCircleColor);
}

// The used part runs clockwise from the start of the scale, the free part on to its end.
void GaugeEdit::drawProgress(QPainter *painter)
{
    const GaugeScale scale = GaugeScale::round(startAngle, endAngle);
    const double used = gauge->drawnFraction() * scale.span;
    const double free = scale.span - used;
    const int radius = 75 + focusGrow;
    const QRectF rect(-radius, -radius, radius * 2, radius * 2);

    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(usedColor);
    painter->drawPie(rect, scale.arcStart(0, used), GaugeScale::arcSpan(used));
    painter->setBrush(freeColor);
    painter->drawPie(rect, scale.arcStart(used, free), GaugeScale::arcSpan(free));
    painter->restore();
}

// Covers the middle of the pies, leaving the band between radius 60 and 75.
void GaugeEdit::drawCenterCircle(QPainter *painter)
{
    drawCircle(painter, 60 + focusGrow, centerCircleColor);
}

void GaugeEdit::drawUnit(QPainter *painter)
{
    QFont font = this->font();
    font.setPixelSize(30);
    painter->save();
    painter->setPen(textColor);
    painter->setFont(font);
    painter->drawText(QRectF(-100, 13, 200, 87), Qt::AlignCenter, unit);
    painter->restore();
}

// No frame, a transparent background and no highlight behind selected text: the editor is
// only the number on the gauge.
void GaugeEdit::initStyle()
{
    lineEdit->setStyleSheet(QStringLiteral("border:none;background-color:rgba(0,0,0,0);"
                                           "selection-background-color:rgba(0,0,0,0);color:%1;")
                                .arg(textColor.name()));
}

// Fits the editor's font to the number of digits it shows (a minus sign and exponent
// characters count, the point does not).  Past eight the font stays as it was.
void GaugeEdit::changeFont()
{
    static const float factors[] = {0.6f, 0.5f, 0.4f, 0.35f, 0.3f, 0.25f, 0.2f, 0.15f};

    const QString text = lineEdit->text();
    const bool point = text.contains(QLatin1Char('.'));
    const int digits = text.length() - (point ? 1 : 0);
    if (digits < 1 || digits > 8) {
        return;
    }
    const float base = qMin(lineEdit->width(), lineEdit->height()) * 0.65f;
    float size = base * factors[digits - 1];
    if (point) {
        size *= 0.9f;
    }
    QFont font;
    font.setPixelSize(qMax(1, int(size)));
    lineEdit->setFont(font);
}

void GaugeEdit::changeFace()
{
    picture->invalidate();
    update();
}

QString GaugeEdit::getUnit() const { return unit; }
int GaugeEdit::getStartAngle() const { return startAngle; }
int GaugeEdit::getEndAngle() const { return endAngle; }
QColor GaugeEdit::getOuterCircleColor() const { return outerCircleColor; }
QColor GaugeEdit::getInnerCircleColor() const { return innerCircleColor; }
QColor GaugeEdit::getCenterCircleColor() const { return centerCircleColor; }
QColor GaugeEdit::getUsedColor() const { return usedColor; }
QColor GaugeEdit::getFreeColor() const { return freeColor; }
QColor GaugeEdit::getTextColor() const { return textColor; }

QSize GaugeEdit::sizeHint() const
{
    return QSize(200, 200);
}

QSize GaugeEdit::minimumSizeHint() const
{
    return QSize(50, 50);
}

void GaugeEdit::setUnit(const QString &unit)
{
    if (assignChanged(this->unit, unit)) {
        changeFace();
    }
}

void GaugeEdit::setStartAngle(int startAngle)
{
    if (assignChanged(this->startAngle, startAngle)) {
        changeFace();
    }
}

void GaugeEdit::setEndAngle(int endAngle)
{
    if (assignChanged(this->endAngle, endAngle)) {
        changeFace();
    }
}

void GaugeEdit::setOuterCircleColor(const QColor &outerCircleColor)
{
    if (assignChanged(this->outerCircleColor, outerCircleColor)) {
        changeFace();
    }
}

void GaugeEdit::setInnerCircleColor(const QColor &innerCircleColor)
{
    if (assignChanged(this->innerCircleColor, innerCircleColor)) {
        changeFace();
    }
}

void GaugeEdit::setCenterCircleColor(const QColor &centerCircleColor)
{
    if (assignChanged(this->centerCircleColor, centerCircleColor)) {
        changeFace();
    }
}

void GaugeEdit::setUsedColor(const QColor &usedColor)
{
    if (assignChanged(this->usedColor, usedColor)) {
        changeFace();
    }
}

void GaugeEdit::setFreeColor(const QColor &freeColor)
{
    if (assignChanged(this->freeColor, freeColor)) {
        changeFace();
    }
}

void GaugeEdit::setTextColor(const QColor &textColor)
{
    if (assignChanged(this->textColor, textColor)) {
        initStyle();
        changeFace();
    }
}
