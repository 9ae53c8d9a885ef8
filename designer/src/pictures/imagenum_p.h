#ifndef IMAGENUM_P_H
#define IMAGENUM_P_H

#include <QFont>
#include <QWidget>

#include <memory>

class FaceCache;

// The picture viewer's badge: "第 n 张 / 共 m 张" (picture n of m) in white on a blue
// rounded plate of 180 x 30.  It follows the viewer through its two slots.
class ImageNum : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(int totalNum READ getTotalNum)
    Q_PROPERTY(int currentIndex READ getCurrentIndex)

public:
    explicit ImageNum(QWidget *parent = nullptr);
    ~ImageNum() override;

protected:
    void paintEvent(QPaintEvent *) override;
    void drawBg(QPainter *painter);
    void drawText(QPainter *painter);

private:
    int totalNum;
    int currentIndex;
    QFont textFont;
    std::unique_ptr<FaceCache> face; // the plate and its text, until the numbers change
    void changeFace();

public:
    int getTotalNum() const;
    int getCurrentIndex() const;

public Q_SLOTS:
    // A negative number counts as 0; the index goes back to the first picture.
    void setTotalNum(int totalNum);
    // A negative index counts as -1 (nothing shown).
    void setCurrentIndex(int currentIndex);
};

#endif // IMAGENUM_P_H
