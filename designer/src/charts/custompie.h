#ifndef CUSTOMPIE_H
#define CUSTOMPIE_H

#include "zebwidgets_global.h"

#include <QColor>
#include <QList>
#include <QStringList>
#include <QWidget>

#include <memory>

class FaceCache;

// A labelled pie chart: one slice per (label, value) pair in the colours of a palette, each
// label placed inside its slice, optionally with its share in percent; one slice or all of
// them can be pulled out of the pie and outlined.  The data come from a text such as
// "非常好,5|正常,6|不合格,4", from two lists, or pair by pair.
class ZEBWIDGETS_EXPORT CustomPie : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(QColor textColor READ getTextColor WRITE setTextColor)
    Q_PROPERTY(QColor borderColor READ getBorderColor WRITE setBorderColor)
    Q_PROPERTY(QString infos READ getInfos WRITE setInfos)

public:
    explicit CustomPie(QWidget *parent = nullptr);
    ~CustomPie() override;

protected:
    void paintEvent(QPaintEvent *) override;
    void drawPie(QPainter *painter);

private:
    QColor textColor;
    QColor borderColor;
    QString infos;

    QStringList labels;
    QList<double> values;
    QList<QColor> colors;

    bool explodedAll;
    int explodedIndex;  // -1: none
    bool showPercent;
    double holeSize;

    std::unique_ptr<FaceCache> face; // the whole pie: nothing of it moves

    int sliceCount() const;
    QColor sliceColor(int index) const;
    double getSumValue() const;
    QPoint getOffsetPoint(double angle, int radius) const;
    void changeFace();

public:
    QColor getTextColor() const;
    QColor getBorderColor() const;
    QString getInfos() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    // Replaces the slices with the items of `infos` ("label,value" items separated by "|");
    // a value is a decimal number, 0 when it is not one, and an item without exactly one
    // comma is skipped.  Ignored when the text equals the stored one.
    void setInfos(const QString &infos);

    // Replaces the slices; the stored text is left as it is.  Refused when a value is not
    // finite.  Only as many slices as there are both labels and values are drawn.
    void setDataPie(const QList<QString> &labels, const QList<double> &values);
    // Adds a slice that shows from the next repaint on; the tip is not shown.  Refused when
    // the value is not finite.
    void appendPie(const QString &label, double value, const QString &tip = QString());
    // Removes every slice and forgets the stored text, so setting the same text again brings
    // the slices back.  The pie shows empty from the next repaint on.
    void clearPie();

    // From now on labels of slices above 7 % show their share on a second line.
    void loadPercent();

    void setExplodedAll(bool explodedAll);
    void setExplodedIndex(int index);
    void setTextColor(const QColor &textColor);
    void setBorderColor(const QColor &borderColor);

    // Slice i takes colour i, the palette starting again when there are more slices than
    // colours; an empty palette draws in the built-in one.
    void setColors(const QList<QColor> &colors);

    // Stored only: the pie has no hole.
    void setHoleSize(double holeSize);
    // Accepted and ignored: the palette is set with setColors, and the pie needs no set-up.
    void setDefaultColor(bool defaultColor);
    void initPie();
};

#endif // CUSTOMPIE_H
