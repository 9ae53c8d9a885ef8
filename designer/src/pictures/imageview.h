#ifndef IMAGEVIEW_H
#define IMAGEVIEW_H

#include "zebwidgets_global.h"

#include <QImage>
#include <QWidget>

class ImageNum;
class ShownTimer;
class QToolButton;

// Shows the pictures of one folder one at a time over a vertical gradient.  The pictures
// are listed by name in reverse order; previous and next buttons at the sides, the arrow
// keys (with `keyMove`) and the slots step through them, a badge at the bottom shows the
// number of the picture, and a new picture can fade in.  A right click offers to load a
// folder or to clear the view.
class ZEBWIDGETS_EXPORT ImageView : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(QColor bgColorStart READ getBgColorStart WRITE setBgColorStart)
    Q_PROPERTY(QColor bgColorEnd READ getBgColorEnd WRITE setBgColorEnd)
    Q_PROPERTY(int bottomSpace READ getBottomSpace WRITE setBottomSpace)
    Q_PROPERTY(int buttonSpace READ getButtonSpace WRITE setButtonSpace)
    Q_PROPERTY(QSize icoSize READ getIcoSize WRITE setIcoSize)
    Q_PROPERTY(bool fill READ getFill WRITE setFill)
    Q_PROPERTY(bool fade READ getFade WRITE setFade)
    Q_PROPERTY(bool keyMove READ getKeyMove WRITE setKeyMove)

public:
    explicit ImageView(QWidget *parent = nullptr);
    ~ImageView() override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *) override;
    void showEvent(QShowEvent *) override;
    void drawBg(QPainter *painter);
    void drawImage(QPainter *painter);

private:
    QColor bgColorStart;
    QColor bgColorEnd;
    int bottomSpace;
    int buttonSpace;
    QSize icoSize;
    bool fill;
    bool fade;
    bool keyMove;

    QToolButton *btnPre;
    QToolButton *btnNext;
    QStringList imageNames; // the paths of the listed pictures
    int currentIndex;       // -1 while nothing is shown
    QImage currentImage;
    ImageNum *num;
    int totalNum;
    double opacity;         // of the picture, while it fades in
    ShownTimer *timer;

private Q_SLOTS:
    void calcGeo();
    void doFading();

public:
    QColor getBgColorStart() const;
    QColor getBgColorEnd() const;
    int getBottomSpace() const;
    int getButtonSpace() const;
    QSize getIcoSize() const;
    bool getFill() const;
    bool getFade() const;
    bool getKeyMove() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    // Asks for a folder and loads it.
    void load();
    // Lists the pictures (png, jpg, gif, jpeg, bmp) of `strFolder`, names in descending
    // order, and shows the first; a folder without pictures empties the view, a path that
    // is empty or names no folder changes nothing.
    void load(const QString &strFolder);
    void clear();

    void setBgColorStart(const QColor &bgColorStart);
    void setBgColorEnd(const QColor &bgColorEnd);
    // The buttons and the badge move at the next resize or show.
    void setBottomSpace(int bottomSpace);
    void setButtonSpace(int buttonSpace);
    void setIcoSize(const QSize &icoSize);
    void setFill(bool fill);
    void setFade(bool fade);
    // Lets the control take the keyboard focus, so that the arrow keys step.
    void setKeyMove(bool keyMove);

    void moveFirst();
    void moveLast();
    void movePrevious();
    void moveNext();
    // Shows the picture at `index`; an index outside the list changes nothing.  A listed
    // name that cannot be read, that is not a regular file (a link to a named pipe, or a
    // pipe put in a picture's place since the folder was listed) or that declares more than
    // 16384 pixels a side or 2^26 pixels in all shows nothing while the badge still counts it.
    void moveTo(int index);

Q_SIGNALS:
    void totalNumChanged(int totalNum);
    void currentIndexChanged(int currentIndex);
};

#endif // IMAGEVIEW_H
