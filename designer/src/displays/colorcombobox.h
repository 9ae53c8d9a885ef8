#ifndef COLORCOMBOBOX_H
#define COLORCOMBOBOX_H

#include "zebwidgets_global.h"

#include <QColor>
#include <QComboBox>
#include <QStringList>

// A combo box of every colour name Qt knows (QColor::colorNames(), in that order), each
// item with a swatch of its colour, that reports the chosen colour by name and as a QColor.
// The first colour is current from construction, but the colour name stays empty until the
// selection changes or setColorName() is called.
class ZEBWIDGETS_EXPORT ColorComboBox : public QComboBox
{
    Q_OBJECT

    Q_PROPERTY(bool showColorName READ getShowColorName WRITE setShowColorName)

public:
    explicit ColorComboBox(QWidget *parent = nullptr);

private:
    bool showColorName;
    QString colorName;
    const QStringList colorNames;

private Q_SLOTS:
    // Follows the box's own currentIndexChanged(int).
    void colorIndexChanged(int index);

public:
    bool getShowColorName() const;
    QString getColorName() const;

public Q_SLOTS:
    // Stored only: the item texts follow at the next initItems().
    void setShowColorName(bool showColorName);
    // Makes the named colour current (exact, case-sensitive name); a name that is not a
    // colour name is kept but leaves the box with no current item and emits nothing.
    void setColorName(const QString &colorName);
    // Rebuilds the items and selects the first colour, which is reported.
    void initItems();

Q_SIGNALS:
    // Always emitted as a pair, the name first.
    void colorChanged(const QString &colorName);
    void colorChanged(const QColor &color);
};

#endif // COLORCOMBOBOX_H
