#ifndef VIDEOPLAYBACK_H
#define VIDEOPLAYBACK_H

#include "zebwidgets_global.h"

#include <QWidget>

#include <memory>

class ChildPictures;
class QGridLayout;
class QLabel;
class VideoTime;

// One channel bar of the playback timeline: the recorded stretches of the channel drawn
// over a light bar.  The stretches are given in pixels of the bar.
class VideoCh : public QWidget
{
    Q_OBJECT

public:
    struct VideoData {
        int x;     // left edge of the stretch
        int width; // its width
    };

    explicit VideoCh(QWidget *parent = nullptr);

    void setBgColor(const QColor &color);
    void setDataColor(const QColor &color);
    // Replaces the stretches.
    void setDatas(const QList<VideoData> &datas);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QColor bgColor;
    QColor dataColor;
    QList<VideoData> datas;
};

// The timeline of a four-channel recording player: a time ruler across the top, four
// channel rows below it, each with a name and a bar of recorded stretches, and a vertical
// cursor line that the mouse drags across the whole widget.  It only shows: it emits no
// signal, and a host maps its recording times to bar pixels itself.
class ZEBWIDGETS_EXPORT VideoPlayback : public QWidget
{
    Q_OBJECT

    // The grid's margin and spacing and the name column's width, each held to 0..512 pixels
    // when applied; the stored values are the ones given.
    Q_PROPERTY(int margin READ getMargin WRITE setMargin)
    Q_PROPERTY(int spacing READ getSpacing WRITE setSpacing)
    Q_PROPERTY(int labWidth READ getLabWidth WRITE setLabWidth)

    Q_PROPERTY(QString textCh1 READ getTextCh1 WRITE setTextCh1)
    Q_PROPERTY(QString textCh2 READ getTextCh2 WRITE setTextCh2)
    Q_PROPERTY(QString textCh3 READ getTextCh3 WRITE setTextCh3)
    Q_PROPERTY(QString textCh4 READ getTextCh4 WRITE setTextCh4)

    Q_PROPERTY(int lineWidth READ getLineWidth WRITE setLineWidth)
    Q_PROPERTY(QColor lineColor READ getLineColor WRITE setLineColor)
    Q_PROPERTY(QColor textColor READ getTextColor WRITE setTextColor)
    Q_PROPERTY(QColor bgColor READ getBgColor WRITE setBgColor)

    Q_PROPERTY(QColor videoTextColor READ getVideoTextColor WRITE setVideoTextColor)
    Q_PROPERTY(QColor videoBgColor READ getVideoBgColor WRITE setVideoBgColor)
    Q_PROPERTY(QColor videoChColor READ getVideoChColor WRITE setVideoChColor)
    Q_PROPERTY(QColor videoDataColor READ getVideoDataColor WRITE setVideoDataColor)

public:
    explicit VideoPlayback(QWidget *parent = nullptr);
    ~VideoPlayback() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *) override;

private:
    int margin;
    int spacing;
    int labWidth;

    QString textCh1;
    QString textCh2;
    QString textCh3;
    QString textCh4;

    int lineWidth;
    QColor lineColor;
    QColor textColor;
    QColor bgColor;

    QColor videoTextColor;
    QColor videoBgColor;
    QColor videoChColor;
    QColor videoDataColor;

    QGridLayout *gridLayout;
    QLabel *labCorner;
    VideoTime *videoTime;
    QLabel *labCh1;
    VideoCh *videoCh1;
    QLabel *labCh2;
    VideoCh *videoCh2;
    QLabel *labCh3;
    VideoCh *videoCh3;
    QLabel *labCh4;
    VideoCh *videoCh4;
    QLabel *labLine;  // lies over everything and takes the mouse; the cursor line is drawn on it
    QPoint linePoint; // only x is used
    // The channel names look the same from frame to frame: they paint from kept pictures.
    std::unique_ptr<ChildPictures> namePictures;

    QList<QLabel *> channelLabels() const;
    QList<VideoCh *> channelBars() const;
    void setChannelName(QString &field, QLabel *label, const QString &name);

private Q_SLOTS:
    void initControl();

public:
    int getMargin() const;
    int getSpacing() const;
    int getLabWidth() const;

    QString getTextCh1() const;
    QString getTextCh2() const;
    QString getTextCh3() const;
    QString getTextCh4() const;

    int getLineWidth() const;
    QColor getLineColor() const;
    QColor getTextColor() const;
    QColor getBgColor() const;

    QColor getVideoTextColor() const;
    QColor getVideoBgColor() const;
    QColor getVideoChColor() const;
    QColor getVideoDataColor() const;

public Q_SLOTS:
    void setMargin(int margin);
    void setSpacing(int spacing);
    // The fixed width of the name column.
    void setLabWidth(int labWidth);

    void setTextCh1(const QString &textCh1);
    void setTextCh2(const QString &textCh2);
    void setTextCh3(const QString &textCh3);
    void setTextCh4(const QString &textCh4);
    void setTextCh(const QString &textCh1, const QString &textCh2, const QString &textCh3, const QString &textCh4);

    void setLineWidth(int lineWidth);
    void setLineColor(const QColor &lineColor);
    void setTextColor(const QColor &textColor);
    void setBgColor(const QColor &bgColor);

    // The ruler's lines and labels, and its background.
    void setVideoTextColor(const QColor &videoTextColor);
    void setVideoBgColor(const QColor &videoBgColor);
    // The channel bars' background, and their recorded stretches.
    void setVideoChColor(const QColor &videoChColor);
    void setVideoDataColor(const QColor &videoDataColor);

    // The recorded stretches of each channel, in pixels of its bar.
    void setDatas1(const QList<VideoCh::VideoData> &datas);
    void setDatas2(const QList<VideoCh::VideoData> &datas);
    void setDatas3(const QList<VideoCh::VideoData> &datas);
    void setDatas4(const QList<VideoCh::VideoData> &datas);
};

#endif // VIDEOPLAYBACK_H
