/*
 * Lays out a time ruler and four channel bars in a grid beside a column of names, and draws a
 * movable vertical line over them. The style setters keep a value here and, when assignChanged
 * reports a change, pass it to the child concerned or ask for a repaint. The line is drawn on
 * labLine, a label that covers the whole timeline: the event filter stores its mouse position in
 * linePoint and draws from there when the label paints. initControl must run before the setters,
 * which use the layout and the children it creates.
 */
#include "videoplayback.h"

#include "cache/childpictures.h"
#include "cache/facecache.h"
#include "penwidth_p.h"
#include "values/assign.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

// The time ruler across the top of the timeline: ticks every unit from 0 to 60, longer
// ones every 5, and a label over every tenth but the first and the last.
class VideoTime : public QWidget
{
    Q_OBJECT

public:
    // A class with Q_OBJECT in a source file needs the .moc include at the end of that file.
    explicit VideoTime(QWidget *parent = nullptr);

    void setTextColor(const QColor &color);
    void setBgColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    void paintRuler(QPainter *painter) const;

    // paintRuler divides by the distance between the two values, so they must differ.
    double minValue;
    double maxValue;
    // paintRuler takes a remainder by half of this, so it must be at least 2.
    int longStep;
    // Must be positive, or the loop in paintRuler would not end.
    int shortStep;
    QColor textColor;
    QColor bgColor;
    // The ruler changes only with its size, colours and font.
    FaceCache face;
};

VideoTime::VideoTime(QWidget *parent)
    : QWidget(parent)
    , minValue(0.0)
    , maxValue(60.0)
    , longStep(10)
    , shortStep(1)
    , textColor(255, 255, 255)
    , bgColor(60, 60, 60)
{
}

void VideoTime::setTextColor(const QColor &color)
{
    if (assignChanged(textColor, color)) {
        // The kept face shows the old colour, so it is dropped before the repaint.
        face.invalidate();
        update();
    }
}

void VideoTime::setBgColor(const QColor &color)
{
    if (assignChanged(bgColor, color)) {
        face.invalidate();
        update();
    }
}

void VideoTime::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    face.draw(&painter, this, [this](QPainter *ruler) { paintRuler(ruler); });
}

void VideoTime::paintRuler(QPainter *painter) const
{
    const int w = width();
    const int h = height();
    painter->setRenderHint(QPainter::Antialiasing);

    painter->setPen(Qt::NoPen);
    painter->setBrush(bgColor);
    painter->drawRect(rect());

    painter->setPen(textColor);
    painter->drawLine(0, h, w, h);

    // Pixels for one unit: a width of 600 over 60 units gives 10, so tick 5 stands at x 50 and
    // tick 60 at the right edge.
    const double step = w / (maxValue - minValue);
    const QFontMetrics metrics = fontMetrics();
    double x = 0;
    for (int i = int(minValue); i <= int(maxValue); i += shortStep) {
        if (i % longStep == 0) {
            painter->drawLine(QPointF(x, h), QPointF(x, h - 10));
            // A label is centred on its tick, so at either end half of it would fall outside the
            // ruler.
            if (i != int(minValue) && i != int(maxValue)) {
                // The hour is fixed: the ruler shows the minutes of one hour.
                const QString text = QStringLiteral("08:%1").arg(i);
                // The baseline lies 3 pixels above the top of the 10 pixel tick.
                painter->drawText(QPointF(x - metrics.horizontalAdvance(text) / 2, h - 10 - 3), text);
            }
        } else if (i % (longStep / 2) == 0) {
            painter->drawLine(QPointF(x, h), QPointF(x, h - 10));
        } else {
            painter->drawLine(QPointF(x, h), QPointF(x, h - 6));
        }
        // x has to advance in step with i on each pass, whichever kind of tick was drawn.
        x += step * shortStep;
    }
}

VideoCh::VideoCh(QWidget *parent)
    : QWidget(parent)
    , bgColor(240, 240, 240)
    , dataColor(77, 206, 247)
{
}

void VideoCh::setBgColor(const QColor &color)
{
    if (assignChanged(bgColor, color)) {
        update();
    }
}

void VideoCh::setDataColor(const QColor &color)
{
    if (assignChanged(dataColor, color)) {
        update();
    }
}

// Nothing is compared here: each call replaces the whole list and repaints. An empty list leaves
// the bare background.
void VideoCh::setDatas(const QList<VideoData> &datas)
{
    this->datas = datas;
    update();
}

void VideoCh::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);

    painter.setBrush(bgColor);
    painter.drawRect(rect());

    // In doubles: a stretch is the caller's pixels, and x + width may pass the int range.
    painter.setBrush(dataColor);
    // x counts from the bar's left edge and is not scaled to its width: x 100 with width 50 fills
    // 100 to 150 at any bar size, and what lies beyond the bar is clipped. qAsConst keeps the loop
    // from detaching the shared list.
    for (const VideoData &data : qAsConst(datas)) {
        painter.drawRect(QRectF(data.x, 0, data.width, height()));
    }
}

namespace {

// The margin, spacing and name column are held to 0..512 pixels as they reach the layout:
// the window around the timeline holds two margins and four gaps, so the largest settings
// ask it for a few thousand pixels, not the millions a widget could otherwise be given.
constexpr int LayoutLimit = 512;

// -5 becomes 0, 50 stays 50 and 9000 becomes 512. The setters store the value before it is
// bounded, so the getters return it as it was given.
int layoutLength(int value)
{
    return qBound(0, value, LayoutLimit);
}

} // namespace

// The line starts at x 60: with the margin of 2, the name column of 50 and the gap of 2 set below,
// the bars begin at 54, so it stands 6 pixels inside them. The ruler and bar colours are not sent
// to the children here; they repeat the defaults in the VideoTime and VideoCh constructors, and
// the two places must stay equal.
VideoPlayback::VideoPlayback(QWidget *parent)
    : QWidget(parent)
    , margin(0)
    , spacing(0)
    , labWidth(0)
    , lineWidth(2)
    , lineColor(214, 77, 84)
    , videoTextColor(255, 255, 255)
    , videoBgColor(60, 60, 60)
    , videoChColor(240, 240, 240)
    , videoDataColor(77, 206, 247)
    , linePoint(60, 0)
    , namePictures(new ChildPictures(this))
{
    initControl();

    // The fields start at zero or unset so that these calls count as changes and reach the
    // children. A margin initialised to 2 would make the call do nothing and leave the layout with
    // its default margins.
    setMargin(2);
    setSpacing(2);
    setLabWidth(50);
    setTextCh(QStringLiteral("通道 1"), QStringLiteral("通道 2"), QStringLiteral("通道 3"), QStringLiteral("通道 4"));
    setTextColor(QColor(230, 230, 230));
    setBgColor(QColor(60, 60, 60));
}

VideoPlayback::~VideoPlayback() = default;

void VideoPlayback::initControl()
{
    gridLayout = new QGridLayout(this);

    labCorner = new QLabel(this);
    gridLayout->addWidget(labCorner, 0, 0);
    videoTime = new VideoTime(this);
    // Expanding in height too, so the ruler's row takes spare height ahead of the channel rows,
    // whose bars are Preferred.
    videoTime->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    gridLayout->addWidget(videoTime, 0, 1);

    // Pointers to the members let one loop fill all four pairs. Row 0 holds the ruler, so i = 2
    // creates labCh3 and videoCh3 in row 3.
    QLabel **labels[] = {&labCh1, &labCh2, &labCh3, &labCh4};
    VideoCh **bars[] = {&videoCh1, &videoCh2, &videoCh3, &videoCh4};
    for (int i = 0; i < 4; ++i) {
        *labels[i] = new QLabel(this);
        (*labels[i])->setAlignment(Qt::AlignCenter);
        gridLayout->addWidget(*labels[i], i + 1, 0);
        *bars[i] = new VideoCh(this);
        (*bars[i])->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        gridLayout->addWidget(*bars[i], i + 1, 1);
    }

    namePictures->keep(labCorner);
    for (QLabel *label : channelLabels()) {
        namePictures->keep(label);
    }

    // Created last, so it lies over every other child and receives the mouse everywhere.
    labLine = new QLabel(this);
    // Kept out of the grid, which would confine it to a cell; resizeEvent gives it its size.
    labLine->installEventFilter(this);
}

// In row order and without labCorner, which setLabWidth therefore sets separately.
QList<QLabel *> VideoPlayback::channelLabels() const
{
    return {labCh1, labCh2, labCh3, labCh4};
}

// The field mirrors the label's text, and an equal name skips setText. A text set on the label by
// another way would therefore not be put right by repeating the name.
void VideoPlayback::setChannelName(QString &field, QLabel *label, const QString &name)
{
    if (assignChanged(field, name)) {
        label->setText(name);
    }
}

QList<VideoCh *> VideoPlayback::channelBars() const
{
    return {videoCh1, videoCh2, videoCh3, videoCh4};
}

bool VideoPlayback::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == labLine) {
        const QEvent::Type type = event->type();
        // Without mouse tracking a move arrives only while a button is held, so the line jumps to
        // a press and follows a drag.
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseMove) {
            linePoint = static_cast<QMouseEvent *>(event)->pos();
            labLine->update();
        } else if (type == QEvent::Paint) {
            // Painting on the label from here works because its own paint event is being
            // delivered. The label still paints afterwards, but with no text or picture set it
            // adds nothing over the line.
            QPainter painter(labLine);
            painter.setPen(QPen(QBrush(lineColor), boundedPenWidth(lineWidth, size()), Qt::SolidLine, Qt::SquareCap,
                                Qt::BevelJoin));
            // Just the x of linePoint matters. height() is the timeline's, which labLine shares.
            painter.drawLine(linePoint.x(), 0, linePoint.x(), height());
        }
    }
    return QWidget::eventFilter(watched, event);
}

// This colour shows in the margins and gaps of the layout.
void VideoPlayback::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), bgColor);
}

void VideoPlayback::resizeEvent(QResizeEvent *)
{
    // The label stays at 0, 0, so with the same size its mouse positions are also positions in the
    // timeline.
    labLine->resize(size());
}

int VideoPlayback::getMargin() const { return margin; }
int VideoPlayback::getSpacing() const { return spacing; }
int VideoPlayback::getLabWidth() const { return labWidth; }
QString VideoPlayback::getTextCh1() const { return textCh1; }
QString VideoPlayback::getTextCh2() const { return textCh2; }
QString VideoPlayback::getTextCh3() const { return textCh3; }
QString VideoPlayback::getTextCh4() const { return textCh4; }
int VideoPlayback::getLineWidth() const { return lineWidth; }
QColor VideoPlayback::getLineColor() const { return lineColor; }
QColor VideoPlayback::getTextColor() const { return textColor; }
QColor VideoPlayback::getBgColor() const { return bgColor; }
QColor VideoPlayback::getVideoTextColor() const { return videoTextColor; }
QColor VideoPlayback::getVideoBgColor() const { return videoBgColor; }
QColor VideoPlayback::getVideoChColor() const { return videoChColor; }
QColor VideoPlayback::getVideoDataColor() const { return videoDataColor; }

void VideoPlayback::setMargin(int margin)
{
    if (assignChanged(this->margin, margin)) {
        const int length = layoutLength(margin);
        gridLayout->setContentsMargins(length, length, length, length);
    }
}

void VideoPlayback::setSpacing(int spacing)
{
    if (assignChanged(this->spacing, spacing)) {
        gridLayout->setSpacing(layoutLength(spacing));
    }
}

void VideoPlayback::setLabWidth(int labWidth)
{
    if (assignChanged(this->labWidth, labWidth)) {
        // All five widgets of column 0 get the same fixed width; that fixes the column and leaves
        // the rest of the width to the ruler and the bars.
        labCorner->setFixedWidth(layoutLength(labWidth));
        for (QLabel *label : channelLabels()) {
            label->setFixedWidth(layoutLength(labWidth));
        }
    }
}

void VideoPlayback::setTextCh1(const QString &textCh1)
{
    setChannelName(this->textCh1, labCh1, textCh1);
}

void VideoPlayback::setTextCh2(const QString &textCh2)
{
    setChannelName(this->textCh2, labCh2, textCh2);
}

void VideoPlayback::setTextCh3(const QString &textCh3)
{
    setChannelName(this->textCh3, labCh3, textCh3);
}

void VideoPlayback::setTextCh4(const QString &textCh4)
{
    setChannelName(this->textCh4, labCh4, textCh4);
}

void VideoPlayback::setTextCh(const QString &textCh1, const QString &textCh2, const QString &textCh3,
                              const QString &textCh4)
{
    setTextCh1(textCh1);
    setTextCh2(textCh2);
    setTextCh3(textCh3);
    setTextCh4(textCh4);
}

void VideoPlayback::setLineWidth(int lineWidth)
{
    if (assignChanged(this->lineWidth, lineWidth)) {
        // The event filter reads the width from the field at each paint, so a repaint of the label
        // is enough.
        labLine->update();
    }
}

void VideoPlayback::setLineColor(const QColor &lineColor)
{
    if (assignChanged(this->lineColor, lineColor)) {
        labLine->update();
    }
}

void VideoPlayback::setTextColor(const QColor &textColor)
{
    if (assignChanged(this->textColor, textColor)) {
        // name() gives the form #rrggbb without alpha: 230, 230, 230 becomes "color:#e6e6e6". The
        // sheet replaces any the label had before.
        const QString qss = QStringLiteral("color:%1").arg(textColor.name());
        for (QLabel *label : channelLabels()) {
            label->setStyleSheet(qss);
        }
    }
}

void VideoPlayback::setBgColor(const QColor &bgColor)
{
    if (assignChanged(this->bgColor, bgColor)) {
        update();
    }
}

// The field here answers the getter, while the ruler paints from its own copy, so both have to be
// set.
void VideoPlayback::setVideoTextColor(const QColor &videoTextColor)
{
    if (assignChanged(this->videoTextColor, videoTextColor)) {
        videoTime->setTextColor(videoTextColor);
    }
}

void VideoPlayback::setVideoBgColor(const QColor &videoBgColor)
{
    if (assignChanged(this->videoBgColor, videoBgColor)) {
        videoTime->setBgColor(videoBgColor);
    }
}

void VideoPlayback::setVideoChColor(const QColor &videoChColor)
{
    if (assignChanged(this->videoChColor, videoChColor)) {
        for (VideoCh *bar : channelBars()) {
            bar->setBgColor(videoChColor);
        }
    }
}

void VideoPlayback::setVideoDataColor(const QColor &videoDataColor)
{
    if (assignChanged(this->videoDataColor, videoDataColor)) {
        for (VideoCh *bar : channelBars()) {
            bar->setDataColor(videoDataColor);
        }
    }
}

// Positions count from the bar, not from the timeline: with the constructor's margin, name column
// and gap the bar begins at 54, so a stretch at x 100 meets the line when linePoint is at x 154.
void VideoPlayback::setDatas1(const QList<VideoCh::VideoData> &datas)
{
    videoCh1->setDatas(datas);
}

void VideoPlayback::setDatas2(const QList<VideoCh::VideoData> &datas)
{
    videoCh2->setDatas(datas);
}

void VideoPlayback::setDatas3(const QList<VideoCh::VideoData> &datas)
{
    videoCh3->setDatas(datas);
}

void VideoPlayback::setDatas4(const QList<VideoCh::VideoData> &datas)
{
    videoCh4->setDatas(datas);
}

#include "videoplayback.moc"
