/*
 * Keeps nine fader bars in step with the bars' own percents as the only colour state. A bar's
 * colorChanged reaches the private slot of the same name, which finds the moved bar through
 * sender(), sets its partners, converts between HSV and RGB with QColor and emits the public
 * signal. An event filter on the bars switches the other two groups off at a press and on again at
 * the release. Both paths work on indexes into bars, so the order of bars, barSetups and the Bar
 * enum has to agree.
 */
#include "colorpanelfader.h"

#include "colorpanelbar.h"
#include "colorpixels_p.h"
#include "values/assign.h"

#include <QBoxLayout>
#include <QEvent>
#include <QPainter>
#include <QSpacerItem>

namespace {

struct BarSetup {
    QRgb top;    // also the outline
    QRgb bottom;
    double percent;
};

// H, S, B; C, M, Y; R, G, B: all three groups start on pure red.
const BarSetup barSetups[9] = {
    {0xFF0000, 0xFF0000, 100}, {0xFF0000, 0xFFFFFF, 100}, {0xFF0000, 0x000000, 100},
    {0x00FFFF, 0x00FFFF, 0},   {0xFF00FF, 0xFF00FF, 100}, {0xFFFF00, 0xFFFF00, 100},
    {0xFF0000, 0x000000, 100}, {0x00FF00, 0x000000, 0},   {0x0000FF, 0x000000, 0},
};

// The order carries meaning: index / 3 is the group, and adding 3 to Cyan, Magenta or Yellow gives
// the complementary Red, Green or Blue.
enum Bar : int { Hue, Sat, Bright, Cyan, Magenta, Yellow, Red, Green, Blue };

// A bar's percent as the 0..1 fraction that QColor takes.
double unit(const ColorPanelBar *bar)
{
    // The clamp keeps the fraction in the range fromHsvF accepts; outside it the result is an
    // invalid colour.
    return qBound(0.0, bar->getPercent() / 100, 1.0);
}

void setHueColor(ColorPanelBar *bar, const QColor &color)
{
    bar->setTopColor(color);
    bar->setBorderColor(color);
}

} // namespace

ColorPanelFader::ColorPanelFader(QWidget *parent)
    : QWidget(parent)
    , barSpace(6)
    , groupSpace(20)
    , bgColor(70, 70, 70)
{
    // The layout keeps the style's spacing until barSpace or groupSpace is set.
    box = new QHBoxLayout(this);
    spacer1 = new QSpacerItem(groupSpace, 10, QSizePolicy::Fixed, QSizePolicy::Expanding);
    spacer2 = new QSpacerItem(groupSpace, 10, QSizePolicy::Fixed, QSizePolicy::Expanding);

    for (int i = 0; i < 9; ++i) {
        auto *bar = new ColorPanelBar(this);
        bar->setObjectName(QStringLiteral("colorPanelBar%1").arg(i));
        bar->setTopColor(QColor(barSetups[i].top));
        bar->setBorderColor(QColor(barSetups[i].top));
        bar->setBottomColor(QColor(barSetups[i].bottom));
        bar->setOutMode(true);
        if (i == Hue) {
            bar->setHSBMode(true);
            bar->setShowValue(true);
        } else if (i == Sat || i == Bright) {
            bar->setStaticMode(false);
        } else {
            bar->setShowOverlay(true);
        }
        // Set before the connect below, so a signal raised by the starting value cannot run the
        // slot while bars is incomplete.
        bar->setPercent(barSetups[i].percent);
        // colorChanged names both the three-argument slot and the four-argument signal; QOverload
        // picks the slot.
        connect(bar, &ColorPanelBar::colorChanged, this,
                QOverload<const QColor &, double, double>::of(&ColorPanelFader::colorChanged));
        bar->installEventFilter(this);
        bars << bar;

        box->addWidget(bar);
        if (i == Bright) {
            box->addSpacerItem(spacer1);
        } else if (i == Yellow) {
            box->addSpacerItem(spacer2);
        }
    }
}

bool ColorPanelFader::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease) {
        for (int k = 0; k < bars.size(); ++k) {
            // The filter also sees presses on disabled bars; without the isEnabled() test such a
            // press would disable the group being held.
            if (bars.at(k) == watched && bars.at(k)->isEnabled()) {
                setGroupEnabled(k, event->type() == QEvent::MouseButtonRelease);
                break;
            }
        }
    }
    // The base returns false, so the bar still handles the event itself.
    return QWidget::eventFilter(watched, event);
}

// Enables or disables the six bars outside the group of bar `held`.
void ColorPanelFader::setGroupEnabled(int held, bool enabled)
{
    for (int i = 0; i < bars.size(); ++i) {
        // Integer division numbers the groups 0 to 2: with bar 4 held, bars 0 to 2 and 6 to 8
        // change and 3 to 5 stay.
        if (i / 3 != held / 3) {
            bars.at(i)->setEnabled(enabled);
        }
    }
}

// The order of steps matters: a moved C, M or Y bar sets its partner first, because the RGB
// conversion further down reads only the red, green and blue bars. With cyan moved to 30, red is
// at 70 before hue, saturation and brightness are worked out.
void ColorPanelFader::colorChanged(const QColor &color, double value, double percent)
{
    Q_UNUSED(value)
    const int k = bars.indexOf(qobject_cast<ColorPanelBar *>(sender()));

    // The moved bar's partners first: the saturation and brightness bars fade from the
    // colour the hue group shows, and each of C, M, Y is the complement of R, G, B.
    if (k == Hue) {
        setHueColor(bars.at(Sat), color);
        setHueColor(bars.at(Bright), color);
    } else if (k == Sat) {
        setHueColor(bars.at(Bright), color);
    } else if (k == Bright) {
        setHueColor(bars.at(Sat), color);
    } else if (k >= Cyan && k <= Yellow) {
        bars.at(k + 3)->setPercent(100 - percent);
    } else if (k >= Red) {
        bars.at(k - 3)->setPercent(100 - percent);
    }

    if (k < Cyan) {
        // Hue 50, saturation 100 and brightness 100 give HSV (0.5, 1, 1), pure cyan: red goes to
        // 0, green and blue to 100, cyan to 100, magenta and yellow to 0.
        const QColor hsb = QColor::fromHsvF(unit(bars.at(Hue)), unit(bars.at(Sat)), unit(bars.at(Bright)), 1);
        const double rgb[3] = {hsb.redF() * 100, hsb.greenF() * 100, hsb.blueF() * 100};
        for (int i = 0; i < 3; ++i) {
            bars.at(Cyan + i)->setPercent(100 - rgb[i]);
            bars.at(Red + i)->setPercent(rgb[i]);
        }
    } else {
        // Red 100, green 50 and blue 50 give hue 0, saturation about 50 and brightness 100.
        const QColor rgb = QColor::fromRgbF(unit(bars.at(Red)), unit(bars.at(Green)), unit(bars.at(Blue)), 1);
        // Greys have no hue (-1): they sit at the bottom of the hue bar.
        bars.at(Hue)->setPercent(qMax(0.0, rgb.hueF() * 100));
        bars.at(Sat)->setPercent(rgb.hsvSaturationF() * 100);
        bars.at(Bright)->setPercent(rgb.valueF() * 100);
        setHueColor(bars.at(Sat), rgb);
        setHueColor(bars.at(Bright), rgb);
    }

    // Either branch leaves the red, green and blue bars current, so the reported colour is read
    // back from them.
    const QColor rgb = QColor::fromRgbF(unit(bars.at(Red)), unit(bars.at(Green)), unit(bars.at(Blue)), 1);
    emit colorChanged(rgb, bars.at(Hue)->getValue(), bars.at(Sat)->getPercent(), bars.at(Bright)->getPercent());
}

void ColorPanelFader::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), bgColor);
}

void ColorPanelFader::applySpacing()
{
    // A barSpace of 300 is applied as 256, and one of -5 as -1, the style's spacing.
    box->setSpacing(ColorPixels::layoutSpacing(barSpace));
}

QSize ColorPanelFader::sizeHint() const { return QSize(500, 350); }
QSize ColorPanelFader::minimumSizeHint() const { return QSize(100, 60); }

int ColorPanelFader::getBarSpace() const { return barSpace; }
int ColorPanelFader::getGroupSpace() const { return groupSpace; }
QColor ColorPanelFader::getBgColor() const { return bgColor; }

void ColorPanelFader::setBarSpace(int barSpace)
{
    if (assignChanged(this->barSpace, barSpace)) {
        applySpacing();
    }
}

void ColorPanelFader::setGroupSpace(int groupSpace)
{
    if (assignChanged(this->groupSpace, groupSpace)) {
        applySpacing();
        const int width = ColorPixels::gap(groupSpace);
        spacer1->changeSize(width, 10, QSizePolicy::Fixed, QSizePolicy::Expanding);
        spacer2->changeSize(width, 10, QSizePolicy::Fixed, QSizePolicy::Expanding);
        // A spacer resized after it was added to a layout takes effect only once the layout is
        // invalidated.
        box->invalidate();
    }
}

void ColorPanelFader::setBgColor(const QColor &bgColor)
{
    if (assignChanged(this->bgColor, bgColor)) {
        update();
    }
}
