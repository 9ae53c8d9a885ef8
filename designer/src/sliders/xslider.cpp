#include "xslider.h"

#include "cache/facecache.h"
#include "sheets/ownsheet.h"
#include "sliderjump_p.h"
#include "sliderspan_p.h"
#include "values/assign.h"

#include <QFont>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionSlider>

#include <cstring>
#include <type_traits>

namespace {

// The number an enum field holds, read as its bytes: a hostile setter may have stored a
// number that names no enumerator, which must not be read as the enum.
template<typename Enum>
double xsliderRawEnum(const Enum &value)
{
    std::underlying_type_t<Enum> raw;
    static_assert(sizeof(raw) == sizeof(value), "an enum is read as its underlying type");
    std::memcpy(&raw, &value, sizeof(raw));
    return double(raw);
}

} // namespace

XSlider::XSlider(QWidget *parent)
    : QSlider(parent)
    , heldMinimum(minimum())
    , heldMaximum(maximum())
    , twin(new SheetTwin(this, new QSlider))
    , look(new KeyedFace<std::array<double, 13>>)
{
    twin->styleControl();
    initForm();
    initStyle();
    setValue(65);
}

XSlider::~XSlider() = default;

void XSlider::initForm()
{
    sliderHeight = 18;
    normalColor = QColor(QStringLiteral("#A0D7DA"));
    grooveColor = QColor(QStringLiteral("#22A3A9"));
    handleBorderColor = QColor(QStringLiteral("#0E99A0"));
    handleColor = QColor(QStringLiteral("#FFFFFF"));
    textColor = QColor(QStringLiteral("#000000"));
    setOrientation(Qt::Horizontal);
}

// Builds the style sheet from the properties.  The page colours trade places between the
// orientations, so the groove colour always runs from the minimum to the handle: left of
// it on a horizontal slider, below it on a vertical one.
void XSlider::initStyle()
{
    // Twice the thickness is the slider's least height, which its window has to hold: the
    // thickness is held to 0..1000 pixels, so the largest setting asks for 2000.
    const int h = qBound(0, sliderHeight, 1000);
    const int handleWidth = h * 3 / 2 + h / 5;
    const int radius = handleWidth / 2;
    const int overhang = radius / 2;
    const QString normal = normalColor.name();
    const QString groove = grooveColor.name();
    const QString handle = handleColor.name();
    const QString handleBorder = handleBorderColor.name();
    const QString gradient = QStringLiteral("qradialgradient(spread:pad,cx:0.5,cy:0.5,radius:0.5,fx:0.5,fy:0.5,"
                                            "stop:0.8 %1,stop:0.9 %2)")
                                 .arg(handle, handleBorder);

    QStringList rules;
    rules << QStringLiteral("QSlider::horizontal{min-height:%1px;color:%2;}").arg(2 * h).arg(textColor.name());
    rules << QStringLiteral("QSlider::groove:horizontal{background:%1;height:%2px;border-radius:%3px;}").arg(normal).arg(h).arg(h / 2);
    rules << QStringLiteral("QSlider::add-page:horizontal{background:%1;height:%2px;border-radius:%3px;}").arg(normal).arg(h).arg(h / 2);
    rules << QStringLiteral("QSlider::sub-page:horizontal{background:%1;height:%2px;border-radius:%3px;}").arg(groove).arg(h).arg(h / 2);
    rules << QStringLiteral("QSlider::handle:horizontal{width:%1px;margin-top:-%2px;margin-bottom:-%2px;border-radius:%3px;background:%4;}")
                 .arg(handleWidth + h / 5 - 1).arg(overhang).arg(radius).arg(gradient);
    rules << QStringLiteral("QSlider::vertical{min-width:%1px;color:%2;}").arg(2 * h).arg(textColor.name());
    rules << QStringLiteral("QSlider::groove:vertical{background:%1;width:%2px;border-radius:%3px;}").arg(normal).arg(h).arg(h / 2);
    rules << QStringLiteral("QSlider::add-page:vertical{background:%1;width:%2px;border-radius:%3px;}").arg(groove).arg(h).arg(h / 2);
    rules << QStringLiteral("QSlider::sub-page:vertical{background:%1;width:%2px;border-radius:%3px;}").arg(normal).arg(h).arg(h / 2);
    rules << QStringLiteral("QSlider::handle:vertical{height:%1px;margin-left:-%2px;margin-right:-%2px;border-radius:%3px;background:%4;}")
                 .arg(handleWidth + h / 5).arg(overhang).arg(radius).arg(gradient);
    twin->setSheet(rules.join(QString()));
    applyLeastThickness();
}

// Set on the slider itself, as a sheet on it would set it: the twin's sheet sizes only the twin.
void XSlider::applyLeastThickness()
{
    const int least = 2 * qBound(0, sliderHeight, 1000);
    if (orientation() == Qt::Horizontal) {
        setMinimumSize(0, least);
    } else {
        setMinimumSize(least, 0);
    }
}

// Drawing through the style sheet costs several times a blit, so the picture is kept and
// blitted while what the style is given stays the same.  Under the mouse and while dragged the
// slider paints itself as usual: there it may show hover and pressed looks of which it tells
// nothing.
void XSlider::paintEvent(QPaintEvent *event)
{
    if (underMouse() || isSliderDown()) {
        QSlider::paintEvent(event);
        QPainter painter(this);
        drawText(&painter);
        return;
    }

    // As QSlider paints itself when no part of it is hovered or pressed.
    QStyleOptionSlider option;
    initStyleOption(&option);
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    if (xsliderRawEnum(option.tickPosition) != double(NoTicks)) {
        option.subControls |= QStyle::SC_SliderTickmarks;
    }
    option.activeSubControls = QStyle::SC_None;

    QPainter painter(this);
    look->draw(&painter, this,
               {double(option.state), xsliderRawEnum(option.direction), xsliderRawEnum(option.orientation),
                double(option.minimum), double(option.maximum), double(option.sliderPosition), double(option.sliderValue),
                double(option.singleStep), double(option.pageStep), xsliderRawEnum(option.tickPosition),
                double(option.tickInterval), double(option.upsideDown), double(option.subControls)},
               [this, &option](QPainter *p) {
                   // A painter on the widget starts with its foreground and background.
                   p->setPen(QPen(palette().brush(foregroundRole()), 1));
                   p->setBackground(palette().brush(backgroundRole()));
                   p->save();
                   style()->drawComplexControl(QStyle::CC_Slider, &option, p, this);
                   p->restore();
                   drawText(p);
               });
}

// The value written over the handle, in the slider's text colour.  The font is the slider's, at
// half the handle's larger side, on the kept picture as on the slider itself: a painter on the
// picture would otherwise fill what the font leaves unset from the application's font, and the
// value would change typeface as the pointer comes in.
void XSlider::drawText(QPainter *painter)
{
    painter->setRenderHint(QPainter::Antialiasing);

    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    const int side = qMax(handle.width(), handle.height());
    if (side / 2 <= 0) {
        return;
    }
    QFont font;
    font.setPixelSize(side / 2);
    painter->setPen(textColor);
    painter->setFont(FaceCache::widgetFont(this, font));
    // The value under the handle, which is the slider's value unless tracking is off.
    painter->drawText(QRect(handle.topLeft(), QSize(side, side)), Qt::AlignCenter, QString::number(sliderPosition()));
}

void XSlider::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        event->ignore();
        return;
    }
    if (SliderJump::jumpTo(this, event->pos())) {
        emit clicked();
    }
    QSlider::mousePressEvent(event);
}

void XSlider::sliderChange(SliderChange change)
{
    if (change == SliderRangeChange && SliderSpan::hold(this, heldMinimum, heldMaximum)) {
        return;
    }
    if (change == SliderOrientationChange) {
        static_cast<QSlider *>(twin->widget())->setOrientation(orientation());
        applyLeastThickness();
    }
    QSlider::sliderChange(change);
}

int XSlider::getSliderHeight() const { return sliderHeight; }
QColor XSlider::getNormalColor() const { return normalColor; }
QColor XSlider::getGrooveColor() const { return grooveColor; }
QColor XSlider::getHandleBorderColor() const { return handleBorderColor; }
QColor XSlider::getHandleColor() const { return handleColor; }
QColor XSlider::getTextColor() const { return textColor; }

QSize XSlider::sizeHint() const
{
    return QSize(300, 50);
}

QSize XSlider::minimumSizeHint() const
{
    return QSize(30, 10);
}

void XSlider::setSliderHeight(int sliderHeight)
{
    if (assignChanged(this->sliderHeight, sliderHeight)) {
        initStyle();
    }
}

void XSlider::setNormalColor(const QColor &normalColor)
{
    if (assignChanged(this->normalColor, normalColor)) {
        initStyle();
    }
}

void XSlider::setGrooveColor(const QColor &grooveColor)
{
    if (assignChanged(this->grooveColor, grooveColor)) {
        initStyle();
    }
}

void XSlider::setHandleBorderColor(const QColor &handleBorderColor)
{
    if (assignChanged(this->handleBorderColor, handleBorderColor)) {
        initStyle();
    }
}

void XSlider::setHandleColor(const QColor &handleColor)
{
    if (assignChanged(this->handleColor, handleColor)) {
        initStyle();
    }
}

void XSlider::setTextColor(const QColor &textColor)
{
    if (assignChanged(this->textColor, textColor)) {
        initStyle();
    }
}
