/*
 * Fills a combo box from the list of colour names, so an item's row is also its index in
 * colorNames and either gives the other. A change of row, by the user or from setColorName(), ends
 * in colorIndexChanged(), which stores the name before it emits the two signals.
 */
#include "colorcombobox.h"

#include <QPixmap>

ColorComboBox::ColorComboBox(QWidget *parent)
    : QComboBox(parent)
    , showColorName(true)
    , colorNames(QColor::colorNames())
{
    initItems();
    // Connected only after the first items are in: building them makes the first colour
    // current, and that is not a choice to report.
    connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &ColorComboBox::colorIndexChanged);
}

void ColorComboBox::initItems()
{
    clear();
    for (const QString &name : colorNames) {
        QPixmap swatch(iconSize());
        swatch.fill(QColor(name));
        addItem(QIcon(swatch), showColorName ? name : QString());
    }
}

void ColorComboBox::colorIndexChanged(int index)
{
    // The clear() of a later initItems() and an unknown name in setColorName() both arrive as -1;
    // colorName stays as it was.
    if (index < 0 || index >= colorNames.size()) {
        return;
    }
    colorName = colorNames.at(index);
    Q_EMIT colorChanged(colorName);
    Q_EMIT colorChanged(QColor(colorName));
}

bool ColorComboBox::getShowColorName() const { return showColorName; }
QString ColorComboBox::getColorName() const { return colorName; }

void ColorComboBox::setShowColorName(bool showColorName)
{
    this->showColorName = showColorName;
}

void ColorComboBox::setColorName(const QString &colorName)
{
    if (count() == 0 || colorName == this->colorName) {
        return;
    }
    this->colorName = colorName;
    setCurrentIndex(colorNames.indexOf(colorName));
}
