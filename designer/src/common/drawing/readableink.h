#ifndef ZEB_READABLEINK_H
#define ZEB_READABLEINK_H

#include <QColor>
#include <QtGlobal>

#include <cmath>
#include <initializer_list>

// Text and marks that a control draws over a background of its own (a white field, a silver
// dial) in a colour of the palette: under a dark palette that colour is light, and would
// vanish there.  The palette's colour is kept wherever it reads; only where it does not is it
// replaced by black or white.
namespace ReadableInk {

// The contrast that small text asks for (a light palette's black text on white has 21), and
// the lesser one that marks and large text ask for.
constexpr double TextContrast = 4.5;
constexpr double MarkContrast = 3;

// The luminance of an sRGB colour as the eye weighs it, 0 for black to 1 for white.
inline double luminance(const QColor &color)
{
    const auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

// From 1 (two colours of one lightness) to 21 (black on white); the 0.05 stands for the
// light a screen reflects, which no colour on it is darker than.
inline double contrast(const QColor &first, const QColor &second)
{
    const double a = luminance(first) + 0.05;
    const double b = luminance(second) + 0.05;
    return a > b ? a / b : b / a;
}

// The least contrast of `ink` with any of `backgrounds`: the place where it reads worst.
inline double worstContrast(const QColor &ink, std::initializer_list<QColor> backgrounds)
{
    double worst = 21;
    for (const QColor &background : backgrounds) {
        worst = qMin(worst, contrast(ink, background));
    }
    return worst;
}

// `wanted` when it contrasts by at least `least` with each of `backgrounds`, the colours the
// ink lies on (its transparency left aside); otherwise black or white, whichever reads better
// where it reads worst.
inline QColor on(const QColor &wanted, std::initializer_list<QColor> backgrounds, double least = TextContrast)
{
    QColor opaque = wanted;
    opaque.setAlpha(255);
    if (worstContrast(opaque, backgrounds) >= least) {
        return wanted;
    }
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return worstContrast(black, backgrounds) >= worstContrast(white, backgrounds) ? black : white;
}

} // namespace ReadableInk

#endif // ZEB_READABLEINK_H
