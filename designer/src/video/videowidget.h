#ifndef VIDEOWIDGET_H
#define VIDEOWIDGET_H

#include "zebwidgets_global.h"

#include <QDateTime>
#include <QImage>
#include <QWidget>

#include <array>
#include <memory>

template <typename Key> class KeyedFace;
class QTimer;

// The display surface of one video channel: the current picture inside a border that
// turns to the focus colour, up to two on-screen-display layers (a text, the date or the
// time, or a small picture, in one of four corners), a background text or picture while
// there is no picture, and a thin bar of five icon buttons along the top edge while the
// mouse is over it.  Dropped files and dropped tree items become its source.
//
// The display decodes nothing itself: `open()` loads the path held in the dynamic property
// "url" as a still picture, and a decoder hands frames to the private slot `updateImage`.
// The playing interface (interval, sleep and check times, hardware decoder, recording)
// and the four playback signals are there for such a decoder to fill.
class ZEBWIDGETS_EXPORT VideoWidget : public QWidget
{
    Q_OBJECT

    Q_PROPERTY(bool copyImage READ getCopyImage WRITE setCopyImage)
    Q_PROPERTY(bool checkLive READ getCheckLive WRITE setCheckLive)
    Q_PROPERTY(bool drawImage READ getDrawImage WRITE setDrawImage)
    Q_PROPERTY(bool fillImage READ getFillImage WRITE setFillImage)

    Q_PROPERTY(bool flowEnable READ getFlowEnable WRITE setFlowEnable)
    Q_PROPERTY(QColor flowBgColor READ getFlowBgColor WRITE setFlowBgColor)
    Q_PROPERTY(QColor flowPressColor READ getFlowPressColor WRITE setFlowPressColor)

    Q_PROPERTY(int timeout READ getTimeout WRITE setTimeout)
    Q_PROPERTY(int borderWidth READ getBorderWidth WRITE setBorderWidth)
    Q_PROPERTY(QColor borderColor READ getBorderColor WRITE setBorderColor)
    Q_PROPERTY(QColor focusColor READ getFocusColor WRITE setFocusColor)
    Q_PROPERTY(QString bgText READ getBgText WRITE setBgText)
    Q_PROPERTY(QImage bgImage READ getBgImage WRITE setBgImage)

    Q_PROPERTY(bool osd1Visible READ getOSD1Visible WRITE setOSD1Visible)
    Q_PROPERTY(int osd1FontSize READ getOSD1FontSize WRITE setOSD1FontSize)
    Q_PROPERTY(QString osd1Text READ getOSD1Text WRITE setOSD1Text)
    Q_PROPERTY(QColor osd1Color READ getOSD1Color WRITE setOSD1Color)
    Q_PROPERTY(QImage osd1Image READ getOSD1Image WRITE setOSD1Image)
    Q_PROPERTY(OSDFormat osd1Format READ getOSD1Format WRITE setOSD1Format)
    Q_PROPERTY(OSDPosition osd1Position READ getOSD1Position WRITE setOSD1Position)

    Q_PROPERTY(bool osd2Visible READ getOSD2Visible WRITE setOSD2Visible)
    Q_PROPERTY(int osd2FontSize READ getOSD2FontSize WRITE setOSD2FontSize)
    Q_PROPERTY(QString osd2Text READ getOSD2Text WRITE setOSD2Text)
    Q_PROPERTY(QColor osd2Color READ getOSD2Color WRITE setOSD2Color)
    Q_PROPERTY(QImage osd2Image READ getOSD2Image WRITE setOSD2Image)
    Q_PROPERTY(OSDFormat osd2Format READ getOSD2Format WRITE setOSD2Format)
    Q_PROPERTY(OSDPosition osd2Position READ getOSD2Position WRITE setOSD2Position)

public:
    enum OSDFormat : int {
        OSDFormat_Text = 0,     // the layer's text
        OSDFormat_Date = 1,     // the current date, "yyyy-MM-dd"
        OSDFormat_Time = 2,     // the current time, "HH:mm:ss"
        OSDFormat_DateTime = 3, // "yyyy-MM-dd HH:mm:ss"
        OSDFormat_Image = 4     // the layer's picture
    };
    Q_ENUM(OSDFormat)

    enum OSDPosition : int {
        OSDPosition_Left_Top = 0,
        OSDPosition_Left_Bottom = 1,
        OSDPosition_Right_Top = 2,
        OSDPosition_Right_Bottom = 3
    };
    Q_ENUM(OSDPosition)

    explicit VideoWidget(QWidget *parent = nullptr);
    ~VideoWidget() override;

protected:
    void enterEvent(QEvent *) override;
    void leaveEvent(QEvent *) override;
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

    void drawBorder(QPainter *painter);
    void drawBg(QPainter *painter);
    void drawImg(QPainter *painter, QImage img);
    void drawOSD(QPainter *painter, int fontSize, const QString &text, const QColor &color, const QImage &image,
                 const OSDFormat &format, const OSDPosition &position);

private:
    QTimer *timerCheck; // the stall check, every 10 s while a source is awaited
    QTimer *timerClear; // the clear that close() leaves for a moment later; open() drops it
    QImage image;       // the current picture; null while there is none
    QWidget *flowPanel; // the button bar
    QDateTime lastTime; // when the last picture arrived, or the source was last opened

    bool copyImage;
    bool checkLive;
    bool drawImage;
    bool fillImage;

    bool flowEnable;
    QColor flowBgColor;
    QColor flowPressColor;

    int timeout;
    int borderWidth;
    QColor borderColor;
    QColor focusColor;
    QString bgText;
    QImage bgImage;

    bool osd1Visible;
    int osd1FontSize;
    QString osd1Text;
    QColor osd1Color;
    QImage osd1Image;
    OSDFormat osd1Format;
    OSDPosition osd1Position;

    bool osd2Visible;
    int osd2FontSize;
    QString osd2Text;
    QColor osd2Color;
    QImage osd2Image;
    OSDFormat osd2Format;
    OSDPosition osd2Position;

    // What was painted, kept while the picture, the focus and the settings stay (and, with a
    // date or time shown, the second); a setting drops it without repainting.
    std::unique_ptr<KeyedFace<std::array<double, 4>>> face;

    int inset() const;

private Q_SLOTS:
    void initFlowStyle();
    void updateImage(const QImage &image);
    void checkVideo();
    void btnClicked();

public:
    // A copy of the current picture (null while there is none).
    QImage getImage() const;
    // When the last picture arrived, or the source was last opened if none has since.
    QDateTime getLastTime() const;
    // The source path: the dynamic property "url".
    QString getUrl() const;

    bool getCopyImage() const;
    bool getCheckLive() const;
    bool getDrawImage() const;
    bool getFillImage() const;

    bool getFlowEnable() const;
    QColor getFlowBgColor() const;
    QColor getFlowPressColor() const;

    int getTimeout() const;
    int getBorderWidth() const;
    QColor getBorderColor() const;
    QColor getFocusColor() const;
    QString getBgText() const;
    QImage getBgImage() const;

    bool getOSD1Visible() const;
    int getOSD1FontSize() const;
    QString getOSD1Text() const;
    QColor getOSD1Color() const;
    QImage getOSD1Image() const;
    OSDFormat getOSD1Format() const;
    OSDPosition getOSD1Position() const;

    bool getOSD2Visible() const;
    int getOSD2FontSize() const;
    QString getOSD2Text() const;
    QColor getOSD2Color() const;
    QImage getOSD2Image() const;
    OSDFormat getOSD2Format() const;
    OSDPosition getOSD2Position() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    // The playing interface of a decoder; the display itself keeps none of it.
    void setInterval(int interval);
    void setSleepTime(int sleepTime);
    void setCheckTime(int checkTime);
    void setCheckConn(bool checkConn);
    void setHardware(const QString &hardware);
    void setSaveFile(bool saveFile);
    void setSaveInterval(int saveInterval);
    // Creates the folder (one level) when it does not exist yet.
    void setSavePath(const QString &savePath);
    void setFileName(const QString &fileName);

    // Settings other than the two bar colours are stored only: they show at the next
    // repaint, and a new border width moves the bar at the next resize.
    void setCopyImage(bool copyImage);
    void setCheckLive(bool checkLive);
    void setDrawImage(bool drawImage);
    void setFillImage(bool fillImage);

    void setFlowEnable(bool flowEnable);
    // The bar is always drawn at alpha 150, whatever the colour's own alpha.
    void setFlowBgColor(const QColor &flowBgColor);
    void setFlowPressColor(const QColor &flowPressColor);

    // Seconds without a picture after which the stall check reopens the source.
    void setTimeout(int timeout);
    void setBorderWidth(int borderWidth);
    void setBorderColor(const QColor &borderColor);
    void setFocusColor(const QColor &focusColor);
    void setBgText(const QString &bgText);
    void setBgImage(const QImage &bgImage);

    void setOSD1Visible(bool osd1Visible);
    void setOSD1FontSize(int osd1FontSize);
    void setOSD1Text(const QString &osd1Text);
    void setOSD1Color(const QColor &osd1Color);
    void setOSD1Image(const QImage &osd1Image);
    void setOSD1Format(const OSDFormat &osd1Format);
    void setOSD1Position(const OSDPosition &osd1Position);

    void setOSD2Visible(bool osd2Visible);
    void setOSD2FontSize(int osd2FontSize);
    void setOSD2Text(const QString &osd2Text);
    void setOSD2Color(const QColor &osd2Color);
    void setOSD2Image(const QImage &osd2Image);
    void setOSD2Format(const OSDFormat &osd2Format);
    void setOSD2Position(const OSDPosition &osd2Position);
    // Code that uic generates calls set<Property>(): the same setters under the property's name.
    void setOsd1Visible(bool visible) { setOSD1Visible(visible); }
    void setOsd1FontSize(int fontSize) { setOSD1FontSize(fontSize); }
    void setOsd1Text(const QString &text) { setOSD1Text(text); }
    void setOsd1Color(const QColor &color) { setOSD1Color(color); }
    void setOsd1Image(const QImage &image) { setOSD1Image(image); }
    void setOsd1Format(const OSDFormat &format) { setOSD1Format(format); }
    void setOsd1Position(const OSDPosition &position) { setOSD1Position(position); }
    void setOsd2Visible(bool visible) { setOSD2Visible(visible); }
    void setOsd2FontSize(int fontSize) { setOSD2FontSize(fontSize); }
    void setOsd2Text(const QString &text) { setOSD2Text(text); }
    void setOsd2Color(const QColor &color) { setOSD2Color(color); }
    void setOsd2Image(const QImage &image) { setOSD2Image(image); }
    void setOsd2Format(const OSDFormat &format) { setOSD2Format(format); }
    void setOsd2Position(const OSDPosition &position) { setOSD2Position(position); }

    // Stores the source path in the dynamic property "url".
    void setUrl(const QString &url);
    // Loads the source as a picture; when it does not load and checkLive is on, the stall
    // check starts.  A clear still pending from close() is dropped, so the new picture stays.
    // Only a regular file is read: a named pipe does not load, rather than block the display
    // until something writes to it, and neither does a picture that declares more than 16384
    // pixels a side or 2^26 pixels in all, which is not decoded.
    void open();
    // Stops the stall check (with checkLive on) and clears the picture 1 ms later, unless
    // open() comes first.  It leaves the widget open: QWidget::close() is hidden here.
    void close();
    // close(), then open() 10 ms later.
    void restart();
    // Drops the current picture.
    void clear();
    void pause();
    void next();

Q_SIGNALS:
    // The interface of a decoder; the display itself emits none of these four.
    void receivePlayOk();
    void receivePlayError();
    void receivePlayFinsh();
    void receiveImage(const QImage &image);

    // After an accepted drop, with the new source path.
    void fileDrag(const QString &url);
    // A bar button was clicked; the argument is its object name.
    void btnClicked(const QString &objName);
};

#endif // VIDEOWIDGET_H
