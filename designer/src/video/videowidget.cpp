/*
 * Shows one picture with a border, up to two overlay layers and a button bar, and reopens its
 * source when no picture comes. A source path goes in through setUrl() or a drop, and open() reads
 * it into `image`; frames can also arrive through updateImage(). If the load fails, open() starts
 * timerCheck, whose ticks run checkVideo() and, after too long a wait, restart(), which is close()
 * followed by open(). Painting goes through `face`, which keeps the last result under a key of
 * focus, picture and clock second, so a setting outside that key has to invalidate it. setUrl()
 * must come before open(), which reads the path when it is called.
 */
#include "videowidget.h"

#include "cache/facecache.h"
#include "drawing/iconfont.h"
#include "files/picturefile.h"
#include "penwidth_p.h"
#include "systemservices.h"
#include "values/enumvalue.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>

namespace {

// The format Qt's item views give their drags. dragEnterEvent() tests for it, but the payload is
// not decoded: dropEvent() asks the source tree for its current item instead.
const char ItemModelFormat[] = "application/x-qabstractitemmodeldatalist";
const char UriListFormat[] = "text/uri-list";

// The bar's buttons from left to right: object name and glyph of the icon font.
const struct {
    const char *name;
    ushort glyph;
} FlowButtons[] = {
    {"btnFlowVideo", 0xE68D},
    {"btnFlowSnap", 0xE672},
    {"btnFlowSound", 0xE674},
    {"btnFlowAlarm", 0xEA36},
    {"btnFlowClose", 0xE74C},
};

// Bar height in pixels, applied in resizeEvent(); with the fixed button width of 20 each button
// comes out square.
constexpr int FlowHeight = 20;
// Text pixel sizes are held below this: beyond it a glyph is larger than any screen.
constexpr int MaxOSDFontSize = 4096;

} // namespace

VideoWidget::VideoWidget(QWidget *parent)
    : QWidget(parent)
    , timerCheck(new QTimer(this))
    , timerClear(new QTimer(this))
    , flowPanel(new QWidget(this))
    , copyImage(false)
    , checkLive(true)
    , drawImage(true)
    , fillImage(true)
    , flowEnable(false)
    , flowBgColor(0, 0, 0)
    , flowPressColor(QStringLiteral("#5EC7D9"))
    , timeout(20)
    , borderWidth(5)
    , borderColor(0, 0, 0)
    , focusColor(QStringLiteral("#22A3A9"))
    , bgText(QStringLiteral("实时视频"))
    , osd1Visible(false)
    , osd1FontSize(12)
    , osd1Text(QStringLiteral("时间"))
    , osd1Color(255, 0, 0)
    , osd1Format(OSDFormat_DateTime)
    , osd1Position(OSDPosition_Right_Top)
    , osd2Visible(false)
    , osd2FontSize(12)
    , osd2Text(QStringLiteral("通道名称"))
    , osd2Color(255, 0, 0)
    , osd2Format(OSDFormat_Text)
    , osd2Position(OSDPosition_Left_Bottom)
    , face(new KeyedFace<std::array<double, 4>>(true))
{
    // Focus comes by click as well as by Tab, and hasFocus() then selects the border colour.
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);

    // timerCheck sets how finely a stall is noticed, not how long it may last: with a timeout of
    // 25 s the ticks near 10 and 20 s pass and the one near 30 s reopens the source.
    timerCheck->setInterval(10000);
    connect(timerCheck, &QTimer::timeout, this, &VideoWidget::checkVideo);
    // The clear runs from the event loop, so an open() called right after close() can still stop
    // it, and the old picture is not blanked in between.
    timerClear->setSingleShot(true);
    timerClear->setInterval(1);
    connect(timerClear, &QTimer::timeout, this, &VideoWidget::clear);

    flowPanel->setObjectName(QStringLiteral("flowPanel"));
    flowPanel->setVisible(false);
    auto *layout = new QHBoxLayout(flowPanel);
    layout->setSpacing(2);
    layout->setContentsMargins(0, 0, 0, 0);
    // The stretch comes before the buttons and so pushes them to the right end of the bar.
    layout->addStretch();

    bool loaded = false;
    QFont iconFont = IconFont::iconFont(&loaded);
    iconFont.setPixelSize(17);
    for (const auto &button : FlowButtons) {
        auto *btn = new QPushButton;
        // btnClicked is both a slot without arguments and a signal with a name; the empty
        // qOverload picks the slot, which looks up the sender and emits the signal.
        connect(btn, &QPushButton::clicked, this, qOverload<>(&VideoWidget::btnClicked));
        btn->setObjectName(QLatin1String(button.name));
        btn->setFixedWidth(20);
        btn->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        // A button never takes the focus, so using the bar does not turn the border back to its
        // unfocused colour.
        btn->setFocusPolicy(Qt::NoFocus);
        // Without the icon font the buttons keep their default font; the glyph code is set as
        // their text either way.
        if (loaded) {
            btn->setFont(iconFont);
        }
        btn->setText(QChar(button.glyph));
        layout->addWidget(btn);
    }

    initFlowStyle();
    // Polished now, the hidden bar takes every later style sheet at once; otherwise it
    // would keep the rules of its first sheet until it is first shown.
    flowPanel->ensurePolished();
}

// Defined here because the header only forward-declares KeyedFace, and the unique_ptr needs the
// complete type to delete it. The timers and the bar are child objects, which the base class
// deletes after this body.
VideoWidget::~VideoWidget()
{
    timerCheck->stop();
    timerClear->stop();
}

namespace {

// Tells whether a layer's look depends on the clock. paintEvent() puts the second into the face's
// key only then, so a layer with a fixed text or picture does not cause a redraw each second.
bool showsClock(bool visible, VideoWidget::OSDFormat format)
{
    return visible && format != VideoWidget::OSDFormat_Text && format != VideoWidget::OSDFormat_Image;
}

} // namespace

QSize VideoWidget::sizeHint() const
{
    return QSize(500, 350);
}

QSize VideoWidget::minimumSizeHint() const
{
    return QSize(50, 35);
}

// Builds one sheet for the bar and the buttons inside it. The default black gives rgba(0,0,0,150)
// for the panel, while the buttons stay transparent over it. name() yields #rrggbb, so the press
// colour's alpha is dropped too.
void VideoWidget::initFlowStyle()
{
    const QString bg = QStringLiteral("rgba(%1,%2,%3,150)")
                           .arg(flowBgColor.red())
                           .arg(flowBgColor.green())
                           .arg(flowBgColor.blue());
    QStringList rules;
    rules << QStringLiteral("#flowPanel{background:%1;border:none;}").arg(bg);
    rules << QStringLiteral("QPushButton{border:none;padding:0px;background:rgba(0,0,0,0);}");
    rules << QStringLiteral("QPushButton:pressed{color:%1;}").arg(flowPressColor.name());
    flowPanel->setStyleSheet(rules.join(QString()));
}

// The border width as drawn, bounded for the current widget size. Border, picture, overlays and
// bar all measure from this value rather than from borderWidth, so they stay aligned.
int VideoWidget::inset() const
{
    return boundedPenWidth(borderWidth, size());
}

void VideoWidget::enterEvent(QEvent *)
{
    if (flowEnable) {
        flowPanel->setVisible(true);
    }
}

void VideoWidget::leaveEvent(QEvent *)
{
    if (flowEnable) {
        flowPanel->setVisible(false);
    }
}

void VideoWidget::resizeEvent(QResizeEvent *)
{
    const int border = inset();
    // Keeps the bar inside the border on three sides: a 500 pixel wide widget with an inset of 5
    // gives a bar at (5, 5), 490 wide. The qMax stops the width from going negative in a very
    // narrow widget.
    flowPanel->setGeometry(border, border, qMax(0, width() - 2 * border), FlowHeight);
}

void VideoWidget::paintEvent(QPaintEvent *)
{
    // With drawImage off nothing is painted, not even the border or the background text.
    if (!drawImage) {
        return;
    }

    // A date or time on the picture moves on with the clock, a second at a time.
    const bool clock = !image.isNull()
        && (showsClock(osd1Visible, osd1Format) || showsClock(osd2Visible, osd2Format));
    // Zero while no clock is shown, so the passing of time leaves the key unchanged.
    const qint64 second = clock ? SystemServices::now().toSecsSinceEpoch() : 0;
    // cacheKey() changes when another picture is assigned. It has 64 bits but a double holds only
    // 53 exactly, so the key carries it as two 32-bit halves; as one double, two different
    // pictures could compare equal.
    const qint64 picture = image.cacheKey();
    QPainter painter(this);
    face->draw(&painter, this,
               {double(hasFocus()), double(picture >> 32), double(picture & 0xffffffff), double(second)},
               [this](QPainter *p) {
                   p->setRenderHint(QPainter::Antialiasing);
                   drawBorder(p);
                   // Overlays belong to a picture: without one, only the border and the background
                   // are drawn.
                   if (image.isNull()) {
                       drawBg(p);
                       return;
                   }
                   drawImg(p, image);
                   // The second layer is painted after the first and covers it where both use the
                   // same corner.
                   if (osd1Visible) {
                       drawOSD(p, osd1FontSize, osd1Text, osd1Color, osd1Image, osd1Format, osd1Position);
                   }
                   if (osd2Visible) {
                       drawOSD(p, osd2FontSize, osd2Text, osd2Color, osd2Image, osd2Format, osd2Position);
                   }
               });
}

void VideoWidget::drawBorder(QPainter *painter)
{
    painter->save();
    painter->setPen(QPen(hasFocus() ? focusColor : borderColor, inset()));
    painter->setBrush(Qt::NoBrush);
    // The pen is centred on the widget's outline, so its outer half is clipped and about half of
    // inset() stays visible. drawImg() relies on this.
    painter->drawRect(rect());
    painter->restore();
}

void VideoWidget::drawBg(QPainter *painter)
{
    painter->save();
    // A background picture takes precedence over the text. It is centred at its own size, so one
    // larger than the widget is cropped.
    if (bgImage.isNull()) {
        painter->setPen(palette().color(QPalette::WindowText));
        painter->drawText(rect(), Qt::AlignCenter, bgText);
    } else {
        const QPoint centre = rect().center();
        painter->drawImage(centre.x() - bgImage.width() / 2, centre.y() - bgImage.height() / 2, bgImage);
    }
    painter->restore();
}

void VideoWidget::drawImg(QPainter *painter, QImage img)
{
    const int border = inset();
    // Half an inset is left free on each side, matching the visible half of the border. At 500 x
    // 350 with an inset of 5, the area is 495 x 345 starting at (2, 2).
    const QSize area(width() - border, height() - border);
    if (area.isEmpty()) {
        return;
    }

    painter->save();
    // Filling stretches the picture to the area and may distort it; otherwise the aspect ratio is
    // kept. In a 495 x 345 area a 1920 x 1080 picture becomes 495 x 278, placed at (3, 36) in a
    // 500 x 350 widget.
    if (fillImage) {
        painter->drawImage(QRect(QPoint(border / 2, border / 2), area), img);
    } else {
        // Scaled to fit as a fast (nearest-pixel) scaling would: no smooth hint is set.
        const QSize fitted = img.size().scaled(area, Qt::KeepAspectRatio);
        // A very thin picture can shrink to zero on one side: 2000 x 1 fitted to a width of 495
        // has height 0, and nothing is drawn.
        if (!fitted.isEmpty()) {
            const QPoint topLeft(width() / 2 - fitted.width() / 2, height() / 2 - fitted.height() / 2);
            painter->drawImage(QRect(topLeft, fitted), img);
        }
    }
    painter->restore();
}

// Draws one layer into its corner, as a picture at its own size or as text. The `image` parameter
// is the layer's picture and hides the member of the same name, the current video picture.
void VideoWidget::drawOSD(QPainter *painter, int fontSize, const QString &text, const QColor &color, const QImage &image,
                          const OSDFormat &format, const OSDPosition &position)
{
    const int border = inset();
    // Starts two insets in and ends three insets before the right and bottom edges. At 500 x 350
    // with an inset of 5 it is 475 x 325 at (10, 10), so a 100 x 40 picture at the bottom right
    // lands at (385, 295).
    const QRect box(2 * border, 2 * border, width() - 5 * border, height() - 5 * border);

    // A right or bottom picture ends at the box's edge, where a text at the same corner ends.
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    QPoint picture = box.topLeft();
    switch (position) {
    case OSDPosition_Left_Bottom:
        alignment = Qt::AlignLeft | Qt::AlignBottom;
        picture = QPoint(box.x(), box.y() + box.height() - image.height());
        break;
    case OSDPosition_Right_Top:
        alignment = Qt::AlignRight | Qt::AlignTop;
        picture = QPoint(box.x() + box.width() - image.width(), box.y());
        break;
    case OSDPosition_Right_Bottom:
        alignment = Qt::AlignRight | Qt::AlignBottom;
        picture = QPoint(box.x() + box.width() - image.width(), box.y() + box.height() - image.height());
        break;
    // Left top needs no case of its own: it is what alignment and picture start with.
    default:
        break;
    }

    painter->save();
    if (format == OSDFormat_Image) {
        painter->drawImage(picture, image);
    } else {
        // The layer's own text remains for any format that is not a date or time.
        QString shown = text;
        const QDateTime now = SystemServices::now();
        if (format == OSDFormat_Date) {
            shown = now.toString(QStringLiteral("yyyy-MM-dd"));
        } else if (format == OSDFormat_Time) {
            shown = now.toString(QStringLiteral("HH:mm:ss"));
        } else if (format == OSDFormat_DateTime) {
            shown = now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        }
        QFont font;
        // The lower bound matters as well: Qt refuses a pixel size of zero or less.
        font.setPixelSize(qBound(1, fontSize, MaxOSDFontSize));
        painter->setFont(FaceCache::widgetFont(this, font));
        painter->setPen(color);
        painter->drawText(box, int(alignment), shown);
    }
    painter->restore();
}

void VideoWidget::dragEnterEvent(QDragEnterEvent *event)
{
    const QMimeData *mime = event->mimeData();
    // The item format is tested first, so a drag offering both formats gets the copy action.
    // dropEvent() looks at the URLs first.
    if (mime->hasFormat(QLatin1String(ItemModelFormat))) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else if (mime->hasFormat(QLatin1String(UriListFormat))) {
        event->setDropAction(Qt::LinkAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void VideoWidget::dropEvent(QDropEvent *event)
{
    const QMimeData *mime = event->mimeData();
    QString source;
    bool found = false;
    const QList<QUrl> urls = mime->urls();
    if (!urls.isEmpty()) {
        // Only the first of several dropped files is used.
        source = urls.first().toLocalFile();
        found = true;
    } else if (mime->hasFormat(QLatin1String(ItemModelFormat))) {
        // source() is null for a drag from another application, and the cast gives null for a view
        // that is not a QTreeWidget; both drops are ignored. A tree must keep the path in column 0
        // under Qt::UserRole.
        const auto *tree = qobject_cast<QTreeWidget *>(event->source());
        if (tree && tree->currentItem()) {
            source = tree->currentItem()->data(0, Qt::UserRole).toString();
            found = true;
        }
    }
    if (!found) {
        return;
    }

    event->accept();
    // The order matters: close() ends the wait for the old source, setUrl() stores the path that
    // open() reads, and open() cancels the clear that close() left pending. The signal comes last,
    // so a receiver already finds the new state.
    close();
    setUrl(source);
    open();
    emit fileDrag(source);
}

void VideoWidget::setUrl(const QString &url)
{
    // "url" is not a declared property, so Qt keeps it as a dynamic one, and a host may set it by
    // name with the same effect. Storing it does not open the source.
    setProperty("url", url);
}

QString VideoWidget::getUrl() const
{
    // An empty string while no path has been set.
    return property("url").toString();
}

QImage VideoWidget::getImage() const
{
    // A deep copy, so the caller's picture stays intact even if the current one shares a buffer
    // with whoever supplied it.
    return image.copy();
}

QDateTime VideoWidget::getLastTime() const
{
    // Before the first open() or frame there is no stored time, and the current time stands in.
    return lastTime.isValid() ? lastTime : SystemServices::now();
}

void VideoWidget::open()
{
    timerClear->stop();
    // Clearing first means a source that fails to load shows the background, not the previous
    // picture.
    clear();
    // Opening starts the wait for a picture: a source that never delivers one is
    // reopened once `timeout` seconds have passed.
    lastTime = SystemServices::now();
    const QImage loaded = PictureFile::readImage(getUrl());
    if (!loaded.isNull()) {
        image = loaded;
        // A loaded still picture does not start the stall check, as no further frames are expected
        // from it.
        update();
    } else if (checkLive) {
        timerCheck->start();
    }
}

void VideoWidget::close()
{
    if (checkLive) {
        timerCheck->stop();
    }
    timerClear->start();
}

void VideoWidget::restart()
{
    close();
    // The 10 ms leave room for the 1 ms clear to run first. Passing `this` as context cancels the
    // call if the widget is destroyed in the meantime.
    QTimer::singleShot(10, this, &VideoWidget::open);
}

void VideoWidget::clear()
{
    // A null picture also changes the face's key, so the repaint does not reuse the old painting.
    image = QImage();
    update();
}

void VideoWidget::pause()
{
}

void VideoWidget::next()
{
}

void VideoWidget::updateImage(const QImage &image)
{
    // Without the copy only the QImage handle is shared. A decoder that wraps its own buffer in
    // the QImage must then keep that buffer valid and unchanged while the picture is shown; with
    // copyImage on, it may reuse it at once.
    this->image = copyImage ? image.copy() : image;
    // Each frame restarts the wait that checkVideo() measures.
    lastTime = SystemServices::now();
    update();
}

void VideoWidget::checkVideo()
{
    // secsTo() counts whole seconds, and lastTime is set because open() stores it before starting
    // the timer. A timeout of 0 reopens at each tick. restart() stops the timer, and a failed
    // open() starts it again, so a dead source is retried repeatedly.
    if (lastTime.secsTo(SystemServices::now()) >= timeout) {
        restart();
    }
}

void VideoWidget::btnClicked()
{
    // sender() is null when the slot is called directly and not through a signal; then there is no
    // name to report.
    if (sender()) {
        emit btnClicked(sender()->objectName());
    }
}

void VideoWidget::setInterval(int)
{
}

void VideoWidget::setSleepTime(int)
{
}

void VideoWidget::setCheckTime(int)
{
}

void VideoWidget::setCheckConn(bool)
{
}

void VideoWidget::setHardware(const QString &)
{
}

void VideoWidget::setSaveFile(bool)
{
}

void VideoWidget::setSaveInterval(int)
{
}

void VideoWidget::setSavePath(const QString &savePath)
{
    // The path is not kept, a relative one is resolved against the process's current directory,
    // and a failure to create the folder is not reported.
    if (!QDir(savePath).exists()) {
        QDir().mkdir(savePath);
    }
}

void VideoWidget::setFileName(const QString &)
{
}

bool VideoWidget::getCopyImage() const { return copyImage; }
bool VideoWidget::getCheckLive() const { return checkLive; }
bool VideoWidget::getDrawImage() const { return drawImage; }
bool VideoWidget::getFillImage() const { return fillImage; }
bool VideoWidget::getFlowEnable() const { return flowEnable; }
QColor VideoWidget::getFlowBgColor() const { return flowBgColor; }
QColor VideoWidget::getFlowPressColor() const { return flowPressColor; }
int VideoWidget::getTimeout() const { return timeout; }
int VideoWidget::getBorderWidth() const { return borderWidth; }
QColor VideoWidget::getBorderColor() const { return borderColor; }
QColor VideoWidget::getFocusColor() const { return focusColor; }
QString VideoWidget::getBgText() const { return bgText; }
QImage VideoWidget::getBgImage() const { return bgImage; }
bool VideoWidget::getOSD1Visible() const { return osd1Visible; }
int VideoWidget::getOSD1FontSize() const { return osd1FontSize; }
QString VideoWidget::getOSD1Text() const { return osd1Text; }
QColor VideoWidget::getOSD1Color() const { return osd1Color; }
QImage VideoWidget::getOSD1Image() const { return osd1Image; }
VideoWidget::OSDFormat VideoWidget::getOSD1Format() const { return osd1Format; }
VideoWidget::OSDPosition VideoWidget::getOSD1Position() const { return osd1Position; }
bool VideoWidget::getOSD2Visible() const { return osd2Visible; }
int VideoWidget::getOSD2FontSize() const { return osd2FontSize; }
QString VideoWidget::getOSD2Text() const { return osd2Text; }
QColor VideoWidget::getOSD2Color() const { return osd2Color; }
QImage VideoWidget::getOSD2Image() const { return osd2Image; }
VideoWidget::OSDFormat VideoWidget::getOSD2Format() const { return osd2Format; }
VideoWidget::OSDPosition VideoWidget::getOSD2Position() const { return osd2Position; }

// Applies to frames that arrive later; the current picture stays as it was stored.
void VideoWidget::setCopyImage(bool copyImage) { this->copyImage = copyImage; }
void VideoWidget::setCheckLive(bool checkLive) { this->checkLive = checkLive; }
// Needs no invalidation: paintEvent() tests it before it reaches the face.
void VideoWidget::setDrawImage(bool drawImage) { this->drawImage = drawImage; }

void VideoWidget::setFillImage(bool fillImage)
{
    this->fillImage = fillImage;
    // fillImage is not part of the face's key, so without this the next paint would reuse the old
    // scaling. The other painted settings below drop the face for the same reason.
    face->invalidate();
}

void VideoWidget::setFlowEnable(bool flowEnable) { this->flowEnable = flowEnable; }

void VideoWidget::setFlowBgColor(const QColor &flowBgColor)
{
    if (assignChanged(this->flowBgColor, flowBgColor)) {
        initFlowStyle();
    }
}

void VideoWidget::setFlowPressColor(const QColor &flowPressColor)
{
    if (assignChanged(this->flowPressColor, flowPressColor)) {
        initFlowStyle();
    }
}

// Read at each tick of the stall check, so a new value also applies to a wait already under way.
void VideoWidget::setTimeout(int timeout) { this->timeout = timeout; }

void VideoWidget::setBorderWidth(int borderWidth)
{
    // Stored as given; inset() bounds it at each use, so the getter can return more than is drawn.
    this->borderWidth = borderWidth;
    face->invalidate();
}

void VideoWidget::setBorderColor(const QColor &borderColor)
{
    this->borderColor = borderColor;
    face->invalidate();
}

void VideoWidget::setFocusColor(const QColor &focusColor)
{
    this->focusColor = focusColor;
    face->invalidate();
}

void VideoWidget::setBgText(const QString &bgText)
{
    // Seen only while there is neither a current picture nor a background picture.
    this->bgText = bgText;
    face->invalidate();
}

void VideoWidget::setBgImage(const QImage &bgImage)
{
    // A null picture brings the background text back.
    this->bgImage = bgImage;
    face->invalidate();
}

void VideoWidget::setOSD1Visible(bool osd1Visible)
{
    this->osd1Visible = osd1Visible;
    face->invalidate();
}

void VideoWidget::setOSD1FontSize(int osd1FontSize)
{
    // Stored unbounded; drawOSD() holds it to 1..4096 when it sets the font.
    this->osd1FontSize = osd1FontSize;
    face->invalidate();
}

void VideoWidget::setOSD1Text(const QString &osd1Text)
{
    // Shown only in the text format; it is kept while another format is active and returns with
    // the text format.
    this->osd1Text = osd1Text;
    face->invalidate();
}

void VideoWidget::setOSD1Color(const QColor &osd1Color)
{
    this->osd1Color = osd1Color;
    face->invalidate();
}

void VideoWidget::setOSD1Image(const QImage &osd1Image)
{
    this->osd1Image = osd1Image;
    face->invalidate();
}

void VideoWidget::setOSD1Format(const OSDFormat &osd1Format)
{
    // The kept painting is dropped only when assignEnumerator() reports true, so a repeated call
    // need not cost a redraw.
    if (assignEnumerator(this->osd1Format, osd1Format)) {
        face->invalidate();
    }
}

void VideoWidget::setOSD1Position(const OSDPosition &osd1Position)
{
    if (assignEnumerator(this->osd1Position, osd1Position)) {
        face->invalidate();
    }
}

void VideoWidget::setOSD2Visible(bool osd2Visible)
{
    this->osd2Visible = osd2Visible;
    face->invalidate();
}

void VideoWidget::setOSD2FontSize(int osd2FontSize)
{
    this->osd2FontSize = osd2FontSize;
    face->invalidate();
}

void VideoWidget::setOSD2Text(const QString &osd2Text)
{
    this->osd2Text = osd2Text;
    face->invalidate();
}

void VideoWidget::setOSD2Color(const QColor &osd2Color)
{
    this->osd2Color = osd2Color;
    face->invalidate();
}

void VideoWidget::setOSD2Image(const QImage &osd2Image)
{
    // Drawn only in the image format, unscaled, so its own size decides how much of the video it
    // covers.
    this->osd2Image = osd2Image;
    face->invalidate();
}

void VideoWidget::setOSD2Format(const OSDFormat &osd2Format)
{
    if (assignEnumerator(this->osd2Format, osd2Format)) {
        face->invalidate();
    }
}

void VideoWidget::setOSD2Position(const OSDPosition &osd2Position)
{
    if (assignEnumerator(this->osd2Position, osd2Position)) {
        face->invalidate();
    }
}
