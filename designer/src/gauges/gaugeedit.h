#ifndef GAUGEEDIT_H
#define GAUGEEDIT_H

#include "zebwidgets_global.h"

#include <QWidget>

#include <memory>

class ChildPictures;
class GaugeValue;
template <typename Key> class KeyedFace;
class QLineEdit;

// A round gauge whose value is typed in: three discs with a progress band between them, the
// value in the middle in an editor without a frame, and the unit under it.  What is typed is
// taken when editing finishes (Return or leaving the editor) or a step begins; the arrow and
// page keys and the mouse wheel step the value.  While the editor has the focus every disc
// grows a little.  The band can glide to a new value.
class ZEBWIDGETS_EXPORT GaugeEdit : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(double minValue READ getMinValue WRITE setMinValue)
    Q_PROPERTY(double maxValue READ getMaxValue WRITE setMaxValue)
    Q_PROPERTY(double value READ getValue WRITE setValue)
    Q_PROPERTY(QString unit READ getUnit WRITE setUnit)

    Q_PROPERTY(int startAngle READ getStartAngle WRITE setStartAngle) // degrees clockwise from six o'clock to the band's start
    Q_PROPERTY(int endAngle READ getEndAngle WRITE setEndAngle) // degrees clockwise from the band's end to six o'clock

    Q_PROPERTY(bool animation READ getAnimation WRITE setAnimation)
    Q_PROPERTY(double animationStep READ getAnimationStep WRITE setAnimationStep) // value moved per 10 ms tick while gliding

    Q_PROPERTY(QColor outerCircleColor READ getOuterCircleColor WRITE setOuterCircleColor)
    Q_PROPERTY(QColor innerCircleColor READ getInnerCircleColor WRITE setInnerCircleColor)
    Q_PROPERTY(QColor centerCircleColor READ getCenterCircleColor WRITE setCenterCircleColor)
    Q_PROPERTY(QColor usedColor READ getUsedColor WRITE setUsedColor)
    Q_PROPERTY(QColor freeColor READ getFreeColor WRITE setFreeColor)
    Q_PROPERTY(QColor textColor READ getTextColor WRITE setTextColor)

public:
    explicit GaugeEdit(QWidget *parent = nullptr);
    ~GaugeEdit() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *) override;
    void paintEvent(QPaintEvent *) override;
    void drawOuterCircle(QPainter *painter);
    void drawInnerCircle(QPainter *painter);
    void drawProgress(QPainter *painter);
    void drawCenterCircle(QPainter *painter);
    void drawUnit(QPainter *painter);

private:
    std::unique_ptr<GaugeValue> gauge; // range, set and drawn value, animation
    QString unit;

    int startAngle;
    int endAngle;

    QColor outerCircleColor;
    QColor innerCircleColor;
    QColor centerCircleColor;
    QColor usedColor;
    QColor freeColor;
    QColor textColor;

    int focusGrow; // added to every disc's radius while the editor has the focus
    QLineEdit *lineEdit;
    std::unique_ptr<KeyedFace<double>> picture; // the discs, band and unit, until the band moves
    std::unique_ptr<ChildPictures> editorPicture; // the editor while it is not being edited

    void showValue();
    void commitText();
    void stepValue(double steps);
    void drawCircle(QPainter *painter, int radius, const QColor &color);
    void changeFace();

private Q_SLOTS:
    void initStyle();
    void changeFont();
    void updateValue();

public:
    double getMinValue() const;
    double getMaxValue() const;
    double getValue() const;
    QString getUnit() const;

    int getStartAngle() const;
    int getEndAngle() const;

    bool getAnimation() const;
    double getAnimationStep() const;

    QColor getOuterCircleColor() const;
    QColor getInnerCircleColor() const;
    QColor getCenterCircleColor() const;
    QColor getUsedColor() const;
    QColor getFreeColor() const;
    QColor getTextColor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    // A range whose minimum is not below its maximum is ignored; otherwise the value is
    // pulled into the new range through setValue (signals included).
    // A bound set on its own onto or past the other one pushes the other to one unit beyond
    // it: a minimum of 150 on 0..100 gives 150..151, as stepping up to 150 does.  This is the
    // library's own rule (QAbstractSlider lets the ends meet): the range never empties, as
    // drawing divides by its span.
    void setRange(double minValue, double maxValue);
    void setRange(int minValue, int maxValue);
    void setMinValue(double minValue);
    void setMaxValue(double maxValue);

    // Clamps into the range, emits valueChanged(double) and valueChanged(int) with the stored
    // value, shows it in the editor and moves the band to it.  The equality test comes
    // before clamping.  The editor shows up to six significant digits; the value keeps all.
    void setValue(double value);
    void setValue(int value);
    void setUnit(const QString &unit);

    void setStartAngle(int startAngle);
    void setEndAngle(int endAngle);

    void setAnimation(bool animation);
    // A step of 0 or less is ignored: the glide would never arrive.
    void setAnimationStep(double animationStep);

    void setOuterCircleColor(const QColor &outerCircleColor);
    void setInnerCircleColor(const QColor &innerCircleColor);
    void setCenterCircleColor(const QColor &centerCircleColor);
    void setUsedColor(const QColor &usedColor);
    void setFreeColor(const QColor &freeColor);
    void setTextColor(const QColor &textColor);

Q_SIGNALS:
    void valueChanged(double value);
    void valueChanged(int value);
};

#endif // GAUGEEDIT_H
