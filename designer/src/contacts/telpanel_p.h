#ifndef ZEB_TELPANEL_P_H
#define ZEB_TELPANEL_P_H

// The scrolling body of the contact list: a frameless, transparent scroll area holding a
// grid of rows under full-width headers, scrolled by dragging anywhere on the content and
// by flicking.  The area's own bars are off; a thin bar of the panel's own shows the
// position while the list is touched.  Internal to the library.

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QPoint>
#include <QScrollBar>
#include <QWidget>

class QGridLayout;
class QPropertyAnimation;
class QScrollArea;
class QSpacerItem;
class ShownTimer;

// The scroll area's vertical bar, which can tell the height of its handle.
class ScrollBar : public QScrollBar
{
    Q_OBJECT

public:
    explicit ScrollBar(QWidget *parent = nullptr);

    int getSliderHeight() const;
};

class TelPanel : public QWidget
{
    Q_OBJECT

public:
    explicit TelPanel(QWidget *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int step;
    int margin;
    int space;
    bool autoWidth;
    bool autoHeight;
    QColor normalColor;
    QColor highColor;
    QList<int> indexs;
    QList<QWidget *> banners;
    int columnCount;
    QList<QWidget *> items;

    QScrollArea *scrollArea;
    ScrollBar *scrollAreaBar;
    QScrollBar *verticalScrollBar; // the panel's own, shown while the list is touched
    QWidget *scrollAreaContents;
    QGridLayout *gridLayout;
    QList<QSpacerItem *> spacers; // those the last setItems added
    QPropertyAnimation *animation;
    ShownTimer *timerBar;

    bool pressed;
    bool moveForward; // the last drag moved the content forward (the mouse moved up)
    int lastY;
    QPoint pressPoint;
    QDateTime pressTime;

public:
    int getStep() const;
    int getMargin() const;
    int getSpace() const;
    bool getAutoWidth() const;
    bool getAutoHeight() const;
    int getPosition() const;
    QColor getNormalColor() const;
    QColor getHighColor() const;
    QList<int> getIndexs() const;
    QList<QWidget *> getBanners() const;
    int getColumnCount() const;
    QList<QWidget *> getItems() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    void setStep(int step);
    void setMargin(int left, int top, int right, int bottom);
    void setMargin(int margin);
    void setSpace(int space);
    // These two take effect at the next setItems.
    void setAutoWidth(bool autoWidth);
    void setAutoHeight(bool autoHeight);
    void setPosition(int value);
    void setNormalColor(const QColor &normalColor);
    void setHighColor(const QColor &highColor);
    // For each header, the place in the item list before which it stands.
    void setIndexs(const QList<int> &indexs);
    void setBanners(const QList<QWidget *> &banners);
    // Takes effect at the next setItems.
    void setColumnCount(int columnCount);
    // Lays the items out, columnCount to a line, each header on a line of its own before
    // the item its index names.  The previous items and headers are the caller's to remove.
    void setItems(const QList<QWidget *> &items);

private Q_SLOTS:
    void initControl();
    void initForm();
    void initBar();
    void checkBar();
    void setRange(int min, int max);

Q_SIGNALS:
    void positionChanged(int value);
};

#endif // ZEB_TELPANEL_P_H
