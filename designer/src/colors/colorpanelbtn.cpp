#include "colorpanelbtn.h"

#include "cache/childpictures.h"
#include "colorpixels_p.h"
#include "sheets/ownsheet.h"
#include "values/assign.h"

#include <QGridLayout>
#include <QPushButton>

namespace {

// The default palette, eleven to a row: greys from near-white to dark, then groups of
// related tints.
const char *const defaultColors[] = {
    "#FEFEFE", "#EEEEEF", "#DCDDDD", "#C9CACA", "#B6B6B7", "#A1A1A1", "#8B8B8C", "#757475", "#5F5D5D", "#474443", "#303030",
    "#00A2E9", "#009B4C", "#FFF000", "#E62129", "#E40082", "#B04B87", "#F08519", "#F4B3B3", "#897870", "#D2CDE6", "#A79CCB",
    "#758FC8", "#7C6FB0", "#9288B1", "#566892", "#5E5872", "#7789A4", "#008FD7", "#A0D9F6", "#B8CEDA", "#98AAB4", "#75838A",
    "#50585D", "#5B7877", "#4B8D7F", "#769C9B", "#5BA997", "#5FA776", "#62C3D0", "#56AAB7", "#B9CCBC", "#D5EAD8", "#A6D4AE",
    "#99A99C", "#9AA780", "#BCC774", "#BBC99A", "#ACCE22", "#D9E483", "#5F5C50", "#8B8979", "#B6B49E", "#B6B281", "#DED572",
    "#FFF582", "#FFF9B1", "#FFFCDB", "#B39B77", "#D59961", "#DAB96B", "#EF8641", "#F6AE45", "#F5B06E", "#FDD100", "#FBD7A3",
    "#89765B", "#AC6249", "#D0753B", "#EF8762", "#F5B193", "#FADAC9", "#AF8283", "#CF7771", "#FF696B", "#CF788A", "#E61D4C",
    "#EF8781", "#E95A6F", "#D49D9E", "#876474", "#AC6484", "#F4B5D0", "#D49EB6", "#B39FA8", "#D8C0CB", "#B3719D", "#CA5599",
    "#CD81B3", "#B593B3", "#D0A9CD", "#745E73", "#977B95", "#A878B1", "#A72185", "#934787", "#804E9A", "#7B5882", "#714588",
};

} // namespace

ColorPanelBtn::ColorPanelBtn(QWidget *parent)
    : QWidget(parent)
    , space(2)
    , columnCount(11)
    , borderRadius(0)
    , borderWidth(2)
    , borderColor(192, 57, 43)
    , swatchPictures(new ChildPictures(this))
{
    for (const char *name : defaultColors) {
        colors << QString::fromLatin1(name);
    }

    gridLayout = new QGridLayout(this);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    // The panel paints nothing of its own; a background a sheet gives it shows between the
    // swatches, as on a plain widget.
    setAttribute(Qt::WA_StyledBackground);

    initBtn();
}

ColorPanelBtn::~ColorPanelBtn() = default;

// Each swatch carries the whole look, its colour and the frame under the mouse: a sheet set on
// the panel reaches the swatches under it.
QString ColorPanelBtn::swatchSheet(const QString &color) const
{
    // In one pass, so a colour text that holds "%2" is taken as it is.
    return QStringLiteral("QPushButton{background:%1;border:none;border-radius:%2px;}"
                          "QPushButton:hover{border:%3px solid %4;}")
        .arg(color, QString::number(ColorPixels::extent(borderRadius)),
             QString::number(ColorPixels::extent(borderWidth)), borderColor.name());
}

void ColorPanelBtn::initStyle()
{
    for (int i = 0; i < btns.size(); ++i) {
        OwnSheet::set(this, btns.at(i), swatchSheet(colors.at(i)));
    }
}

void ColorPanelBtn::initBtn()
{
    // The old swatches go once control is back in the event loop: the one being pressed
    // may be the sender whose colorChanged led here.
    for (QPushButton *btn : qAsConst(btns)) {
        gridLayout->removeWidget(btn);
        btn->hide();
        btn->deleteLater();
    }
    btns.clear();

    int row = 0;
    int column = 0;
    int n = 0;
    for (const QString &color : qAsConst(colors)) {
        auto *btn = new QPushButton(this);
        connect(btn, &QPushButton::pressed, this, &ColorPanelBtn::btnClicked);
        btn->setObjectName(QStringLiteral("btn") + color);
        btn->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // A swatch has no caption: without this, the style's minimum width of a push
        // button would make the default palette wider than the grid's size hint.
        btn->setMinimumSize(1, 1);
        OwnSheet::set(this, btn, swatchSheet(color));
        gridLayout->addWidget(btn, row, column);
        swatchPictures->keep(btn);
        ++column;
        ++n;
        if (n % columnCount == 0) {
            ++row;
            column = 0;
        }
        btns << btn;
    }
    applySpace();
}

// Each gap is held to a few hundred pixels, and all the gaps along the longest row or column
// to a couple of thousand, so no spacing makes the window around the grid grow past a few
// thousand pixels whatever the number of swatches.
void ColorPanelBtn::applySpace()
{
    int spacing = ColorPixels::layoutSpacing(space);
    if (spacing > 0) {
        const qint64 count = colors.size();
        const qint64 columns = qMin<qint64>(columnCount, count);
        const qint64 rows = (count + columnCount - 1) / columnCount;
        const qint64 gaps = qMax<qint64>(columns, rows) - 1;
        if (gaps > 0) {
            spacing = int(qMin<qint64>(spacing, ColorPixels::GapRunLimit / gaps));
        }
    }
    gridLayout->setSpacing(spacing);
}

void ColorPanelBtn::btnClicked()
{
    // The colour comes from the list entry itself, so any form QColor reads (a keyword,
    // "#RGB") reports what its swatch shows.
    const int index = btns.indexOf(qobject_cast<QPushButton *>(sender()));
    if (index >= 0 && index < colors.size()) {
        emit colorChanged(QColor(colors.at(index)));
    }
}

QSize ColorPanelBtn::sizeHint() const { return QSize(400, 300); }
QSize ColorPanelBtn::minimumSizeHint() const { return QSize(40, 30); }

QStringList ColorPanelBtn::getColors() const { return colors; }
int ColorPanelBtn::getSpace() const { return space; }
int ColorPanelBtn::getColumnCount() const { return columnCount; }
int ColorPanelBtn::getBorderRadius() const { return borderRadius; }
int ColorPanelBtn::getBorderWidth() const { return borderWidth; }
QColor ColorPanelBtn::getBorderColor() const { return borderColor; }

void ColorPanelBtn::setColors(const QStringList &colors)
{
    if (assignChanged(this->colors, colors)) {
        initBtn();
    }
}

void ColorPanelBtn::setSpace(int space)
{
    if (assignChanged(this->space, space)) {
        applySpace();
    }
}

void ColorPanelBtn::setColumnCount(int columnCount)
{
    if (columnCount >= 1 && assignChanged(this->columnCount, columnCount)) {
        initBtn();
    }
}

void ColorPanelBtn::setBorderRadius(int borderRadius)
{
    if (assignChanged(this->borderRadius, borderRadius)) {
        initStyle();
    }
}

void ColorPanelBtn::setBorderWidth(int borderWidth)
{
    if (assignChanged(this->borderWidth, borderWidth)) {
        initStyle();
    }
}

void ColorPanelBtn::setBorderColor(const QColor &borderColor)
{
    if (assignChanged(this->borderColor, borderColor)) {
        initStyle();
    }
}
