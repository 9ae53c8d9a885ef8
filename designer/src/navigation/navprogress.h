#ifndef NAVPROGRESS_H
#define NAVPROGRESS_H

#include "zebwidgets_global.h"

#include <QFont>
#include <QStringList>
#include <QWidget>

#include <memory>

class FaceCache;

// The progress of a procedure of a few steps: a row of step marks joined by a line, a
// caption per step, and the steps reached so far drawn in the current colours.  Three
// looks: numbered circles with captions below; numbered circles that turn into check marks,
// captions above and a bottom text under each reached step; small dots with a speech bubble
// over the current step and the first and last bottom texts below.
class ZEBWIDGETS_EXPORT NavProgress : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(int maxStep READ getMaxStep WRITE setMaxStep)
    Q_PROPERTY(int currentStep READ getCurrentStep WRITE setCurrentStep)
    Q_PROPERTY(NavStyle navStyle READ getNavStyle WRITE setNavStyle)

    Q_PROPERTY(QColor background READ getBackground WRITE setBackground)
    Q_PROPERTY(QColor foreground READ getForeground WRITE setForeground)
    Q_PROPERTY(QColor currentBackground READ getCurrentBackground WRITE setCurrentBackground)
    Q_PROPERTY(QColor currentForeground READ getCurrentForeground WRITE setCurrentForeground)

public:
    enum NavStyle : int {
        NavStyle_JD = 0,    // numbered circles, captions below
        NavStyle_TB = 1,    // check marks on the reached circles, captions above, bottom texts below
        NavStyle_ZFB = 2    // dots, captions above, a bubble over the current step
    };
    Q_ENUM(NavStyle)

    explicit NavProgress(QWidget *parent = nullptr);
    ~NavProgress() override;

protected:
    void paintEvent(QPaintEvent *) override;

    void drawBg_JD(QPainter *painter);
    void drawText_JD(QPainter *painter);
    void drawCurrentBg_JD(QPainter *painter);
    void drawCurrentText_JD(QPainter *painter);

    void drawBg_TB(QPainter *painter);
    void drawText_TB(QPainter *painter);
    void drawCurrentBg_TB(QPainter *painter);

    void drawBg_ZFB(QPainter *painter);
    void drawText_ZFB(QPainter *painter);
    void drawCurrentBg_ZFB(QPainter *painter);

private:
    int maxStep;
    int currentStep;
    NavStyle navStyle;

    QColor background;
    QColor foreground;
    QColor currentBackground;
    QColor currentForeground;

    QStringList topInfo;
    QStringList bottomInfo;

    QFont iconFont;

    // Nothing moves on its own: the whole picture is kept until a setting changes.
    std::unique_ptr<FaceCache> face;
    void changeFace();

    int stepWidth() const;
    double stepCenter(int step) const;
    QRectF stepBox(int step, int top, int rowHeight) const;   // the step's column in a row
    void drawNumberedTrack(QPainter *painter, int radius, double lineY);
    // Texts 0 .. count - 1, each centred in its step's column; a missing one is left blank.
    void drawTexts(QPainter *painter, const QStringList &texts, int count, const QColor &color,
                   int top, int rowHeight, int pixelSize);
    void drawTrack(QPainter *painter, int radius, double lineY, const QColor &color, int penDivisor);
    void drawReachedTrack(QPainter *painter, int radius, double lineY);
    void drawNumbers(QPainter *painter, int count, int radius, double lineY, const QColor &color);

public:
    int getMaxStep() const;
    int getCurrentStep() const;
    NavStyle getNavStyle() const;

    QColor getBackground() const;
    QColor getForeground() const;
    QColor getCurrentBackground() const;
    QColor getCurrentForeground() const;

    QStringList getTopInfo() const;
    QStringList getBottomInfo() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    // The step captions, one per step.  A step without a caption shows none.
    void setTopInfo(const QStringList &topInfo);
    // The bottom texts: one per reached step in NavStyle_TB, the first and last in
    // NavStyle_ZFB.  Missing ones are left blank.
    void setBottomInfo(const QStringList &bottomInfo);

    // Refused below 1 and above the number of captions; a current step past the new last
    // step is pulled back onto it.
    void setMaxStep(int maxStep);
    // Refused below 1 and above maxStep.
    void setCurrentStep(int currentStep);
    void setNavStyle(const NavStyle &navStyle);

    void setBackground(const QColor &background);
    void setForeground(const QColor &foreground);
    void setCurrentBackground(const QColor &currentBackground);
    void setCurrentForeground(const QColor &currentForeground);
};

#endif // NAVPROGRESS_H
