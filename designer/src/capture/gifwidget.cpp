/*
 * Records the part of the screen seen through the window's hole into a GIF file. The start button
 * checks the fields, opens the file and locks the window size; a timer then grabs one frame per
 * tick and hands it to the encoder until the button, closing or a write error ends the recording.
 * A non-null gifWriter means that a file is open, while the button's text decides whether a click
 * starts or stops, so the two have to change together. Painting and recording share rectGif, which
 * places the hole within the window.
 */
#include "gifwidget.h"

#include "gifencoder_p.h"
#include "interaction/singleinstance.h"
#include "sheets/ownsheet.h"
#include "values/assign.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Also serves as the idle state: record and closeAll compare the button's text with it, so the
// button must get exactly this text back when a recording ends.
const QString StartText = QStringLiteral("开始");
// GIF delays count hundredths of a second, so a higher rate would make 100 / fps come out as 0.
const int MaxFps = 100;

} // namespace

QScopedPointer<GifWidget> GifWidget::self;

GifWidget *GifWidget::Instance()
{
    return singleInstance<self>();
}

GifWidget::GifWidget(QWidget *parent)
    : QDialog(parent)
    , borderWidth(3)
    , bgColor(34, 163, 169)
    , fps(10)
    , count(0)
    , timer(nullptr)
    , gif(new GifEncoder)
    , gifWriter(nullptr)
{
    // The controls must exist first: initForm writes to txtFps and styles the two bars.
    initControl();
    initForm();
}

GifWidget::~GifWidget()
{
    // Leave a complete file behind rather than a truncated one.
    if (gifWriter) {
        // The encoder is still alive here, as members are destroyed only after the destructor's
        // body. The state may be deleted only once close has finished with it.
        gif->close(gifWriter);
        delete gifWriter;
    }
}

// Lets the user drag the window, which has no system title bar, with the left button. Other events
// and other buttons' presses go to the base class.
bool GifWidget::eventFilter(QObject *watched, QEvent *event)
{
    // Static, so the drag state is shared between all instances.
    static bool mousePressed = false;
    static QPoint mousePoint;
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease
        && type != QEvent::MouseMove) {
        return QDialog::eventFilter(watched, event);
    }
    QMouseEvent *mouseEvent = static_cast<QMouseEvent *>(event);
    if (type == QEvent::MouseButtonPress) {
        if (mouseEvent->button() == Qt::LeftButton) {
            mousePressed = true;
            // The grab point relative to the window: a press at (510, 320) on a window at (500,
            // 300) stores (10, 20), and moving to (610, 420) puts the window at (600, 400).
            mousePoint = mouseEvent->globalPos() - pos();
            return true;
        }
    } else if (type == QEvent::MouseButtonRelease) {
        mousePressed = false;
        return true;
    } else if (type == QEvent::MouseMove) {
        // The button is checked again in the event itself, so a release that never arrived here
        // does not leave the window stuck to the mouse.
        if (mousePressed && (mouseEvent->buttons() & Qt::LeftButton)) {
            move(mouseEvent->globalPos() - mousePoint);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void GifWidget::resizeEvent(QResizeEvent *event)
{
    // The width shown is that of the whole middle part, including the frame on both sides. setText
    // does not emit editingFinished, so this does not call resizeForm in turn.
    txtWidth->setText(QString::number(widgetMain->width()));
    txtHeight->setText(QString::number(widgetMain->height()));
    QDialog::resizeEvent(event);
}

void GifWidget::paintEvent(QPaintEvent *)
{
    const int width = txtWidth->text().toInt();
    const int height = txtHeight->text().toInt();
    // The hole is narrower than the width field by both borders: 800 with a border of 3 gives 794,
    // starting at x = 3. Text that is not a number counts as 0.
    rectGif = QRect(borderWidth, widgetTop->height(), width - (borderWidth * 2), height);

    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setBrush(bgColor);
    painter.drawRoundedRect(this->rect(), 5, 5);
    // Clears the hole to full transparency. It has to come after the background is drawn, which
    // would otherwise cover it.
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.fillRect(rectGif, Qt::SolidPattern);
}

int GifWidget::getBorderWidth() const
{
    return borderWidth;
}

QColor GifWidget::getBgColor() const
{
    return bgColor;
}

void GifWidget::setFileName(const QString &fileName)
{
    presetFileName = fileName;
}

void GifWidget::setBorderWidth(int borderWidth)
{
    if (assignChanged(this->borderWidth, borderWidth)) {
        // The repaint also recomputes rectGif, whose position and width depend on the border.
        update();
    }
}

void GifWidget::setBgColor(const QColor &bgColor)
{
    if (assignChanged(this->bgColor, bgColor)) {
        update();
    }
}

// Stacks the title bar, the middle part and the bottom bar. The two bars have fixed heights, so
// the middle part takes all height that is left.
void GifWidget::initControl()
{
    setObjectName(QStringLiteral("GifWidget"));
    resize(800, 600);
    setSizeGripEnabled(true);

    QVBoxLayout *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    // The title and bottom bars: fixed height, a row of widgets without spacing or margins
    // unless set afterwards.
    auto addBar = [this, verticalLayout](const char *name, int height, const char *layoutName) {
        QWidget *bar = new QWidget(this);
        bar->setObjectName(QLatin1String(name));
        bar->setMinimumSize(QSize(0, height));
        // 16777215 is Qt's upper limit for a widget's size, so only the height is restricted.
        bar->setMaximumSize(QSize(16777215, height));
        QHBoxLayout *layout = new QHBoxLayout(bar);
        layout->setObjectName(QLatin1String(layoutName));
        layout->setSpacing(0);
        layout->setContentsMargins(0, 0, 0, 0);
        verticalLayout->addWidget(bar);
        return layout;
    };
    QHBoxLayout *layoutTop = addBar("widgetTop", 35, "layoutTop");
    // addBar returns the layout, and the bar itself is reached as its parent widget.
    widgetTop = layoutTop->parentWidget();

    const QSizePolicy buttonPolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
    QPushButton *btnIcon = new QPushButton(widgetTop);
    btnIcon->setObjectName(QStringLiteral("btnIcon"));
    btnIcon->setSizePolicy(buttonPolicy);
    btnIcon->setMinimumSize(QSize(35, 0));
    btnIcon->setFlat(true);
    btnIcon->setIcon(style()->standardIcon(QStyle::SP_ComputerIcon));
    layoutTop->addWidget(btnIcon);

    QLabel *labTitle = new QLabel(widgetTop);
    labTitle->setObjectName(QStringLiteral("labTitle"));
    labTitle->setText(QStringLiteral("GIF录屏工具"));
    setWindowTitle(labTitle->text());
    layoutTop->addWidget(labTitle);

    // The stretching spacer pushes the close button to the right edge.
    layoutTop->addItem(new QSpacerItem(87, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    QPushButton *btnClose = new QPushButton(widgetTop);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setSizePolicy(buttonPolicy);
    btnClose->setMinimumSize(QSize(35, 0));
    btnClose->setFocusPolicy(Qt::NoFocus);
    btnClose->setFlat(true);
    btnClose->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    connect(btnClose, &QPushButton::clicked, this, &GifWidget::closeAll);
    layoutTop->addWidget(btnClose);

    widgetMain = new QWidget(this);
    widgetMain->setObjectName(QStringLiteral("widgetMain"));
    widgetMain->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    verticalLayout->addWidget(widgetMain);

    QHBoxLayout *layoutBottom = addBar("widgetBottom", 45, "layoutBottom");
    widgetBottom = layoutBottom->parentWidget();
    layoutBottom->setSpacing(6);
    const int defaultMargin = style()->pixelMetric(QStyle::PM_LayoutRightMargin);
    layoutBottom->setContentsMargins(9, 9, defaultMargin, style()->pixelMetric(QStyle::PM_LayoutBottomMargin));

    // A label and a short centred field, as the three settings of the bottom bar look.
    auto addField = [this, layoutBottom](const char *labelName, const QString &text, const char *fieldName) {
        QLabel *label = new QLabel(widgetBottom);
        label->setObjectName(QLatin1String(labelName));
        label->setText(text);
        layoutBottom->addWidget(label);
        QLineEdit *field = new QLineEdit(widgetBottom);
        field->setObjectName(QLatin1String(fieldName));
        field->setMaximumWidth(50);
        field->setAlignment(Qt::AlignCenter);
        layoutBottom->addWidget(field);
        return field;
    };
    txtFps = addField("labFps", QStringLiteral("帧率"), "txtFps");
    txtWidth = addField("labWidth", QStringLiteral("宽度"), "txtWidth");
    txtHeight = addField("labHeight", QStringLiteral("高度"), "txtHeight");
    // editingFinished fires on Enter or loss of focus, so the window does not jump with every
    // digit typed.
    connect(txtWidth, &QLineEdit::editingFinished, this, &GifWidget::resizeForm);
    connect(txtHeight, &QLineEdit::editingFinished, this, &GifWidget::resizeForm);

    labStatus = new QLabel(widgetBottom);
    labStatus->setObjectName(QStringLiteral("labStatus"));
    // The status text takes up the spare width between the fields and the button.
    labStatus->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    labStatus->setAlignment(Qt::AlignCenter);
    layoutBottom->addWidget(labStatus);

    btnStart = new QPushButton(widgetBottom);
    btnStart->setObjectName(QStringLiteral("btnStart"));
    btnStart->setSizePolicy(buttonPolicy);
    btnStart->setText(StartText);
    connect(btnStart, &QPushButton::clicked, this, &GifWidget::record);
    layoutBottom->addWidget(btnStart);
}

void GifWidget::initForm()
{
    borderWidth = 3;
    bgColor = QColor(34, 163, 169, 255);
    fps = 10;
    txtFps->setText(QString::number(fps));
    gifWriter = nullptr;

    timer = new QTimer(this);
    // Only a starting value: startRecording sets the interval from the frame rate.
    timer->setInterval(100);
    connect(timer, &QTimer::timeout, this, &GifWidget::saveImage);

    // Without a translucent window the cleared hole would not show the screen behind it. On
    // Windows, Qt needs the frameless flag for this as well.
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::FramelessWindowHint);
    installEventFilter(this);

    // On the two bars that hold what it styles: a sheet set on the window reaches them under it.
    const QString sheet = QStringLiteral("QLabel{color:#ffffff;}"
                                         "#btnClose,#btnIcon{border:none;border-radius:0px;}"
                                         "#btnClose:hover{background-color:#ff0000;}"
                                         "#btnClose{border-top-right-radius:5px;}"
                                         "#labTitle{font:bold 16px;}"
                                         "#labStatus{font:15px;}");
    for (QWidget *bar : {widgetTop, widgetBottom}) {
        OwnSheet::set(this, bar, sheet);
    }
}

// Runs once per timer tick: grabs the hole's area, brings it to the recorded size and appends it
// as one frame.
void GifWidget::saveImage()
{
    // A delayed start that outlived its recording ticks once and rests.
    if (!gifWriter) {
        timer->stop();
        return;
    }

    QScreen *screen = QGuiApplication::primaryScreen();
    // Computed anew for each frame, so the recorded area follows the window when it is dragged.
    const QPoint origin = mapToGlobal(rectGif.topLeft());
    const QImage grabbed = screen->grabWindow(0, origin.x(), origin.y(), recordSize.width(),
                                              recordSize.height()).toImage();

    // A hole partly off the screen grabs less: pad it, so every frame has the size the file
    // was opened with and pixels are compared with the same place of the previous frame.
    QImage image = grabbed.convertToFormat(QImage::Format_RGBA8888);
    if (image.size() != recordSize) {
        QImage padded(recordSize, QImage::Format_RGBA8888);
        padded.fill(Qt::black);
        QPainter painter(&padded);
        painter.drawImage(0, 0, grabbed);
        // The painter must be finished before the image it draws on is handed over.
        painter.end();
        image = padded;
    }

    // Whole hundredths of a second: 10 frames per second give 10, and 30 give 3, which plays
    // slightly faster than asked.
    const uint32_t delay = uint32_t(100 / fps);
    if (!gif->addFrame(gifWriter, image.constBits(), uint32_t(image.width()),
                       uint32_t(image.height()), delay, 8, false)) {
        // A failed write ends the recording at once, reports the error and does not open the file.
        finishRecording(false, false);
        return;
    }
    // Counted only after the frame was accepted, so the status shows the frames handed over
    // successfully.
    count++;
    labStatus->setText(QStringLiteral("正在录制 第 %1 帧").arg(count));
}

void GifWidget::record()
{
    if (btnStart->text() == StartText) {
        startRecording();
    } else {
        finishRecording(true, true);
    }
}

// Checks the input, then asks for a file, then opens it. The window is locked and the button
// changed only after all three succeed, so an early return leaves it ready for another try.
void GifWidget::startRecording()
{
    if (gifWriter) {
        delete gifWriter;
        gifWriter = nullptr;
    }

    // The frame rate divides 1000 ms and 100 hundredths; the frames are the hole itself,
    // narrower than the size fields by the frame on both sides.
    bool fpsOk = false;
    bool widthOk = false;
    bool heightOk = false;
    const int rate = txtFps->text().toInt(&fpsOk);
    // A width field of 800 with a border of 3 records 794 pixels. Text that is not a number gives
    // a negative width here and is caught by widthOk as well.
    const int width = txtWidth->text().toInt(&widthOk) - borderWidth * 2;
    const int height = txtHeight->text().toInt(&heightOk);
    // A rate of 0 would divide by zero when the delay is computed.
    if (!fpsOk || rate < 1 || rate > MaxFps) {
        labStatus->setText(QStringLiteral("帧率须为 1 到 %1 的整数").arg(MaxFps));
        return;
    }
    if (!widthOk || !heightOk || width <= 0 || height <= 0) {
        labStatus->setText(QStringLiteral("录制区域的宽度和高度须大于 0"));
        return;
    }

    fileName = presetFileName;
    if (fileName.isEmpty()) {
        fileName = QFileDialog::getSaveFileName(this, QStringLiteral("选择保存位置"),
                                                QCoreApplication::applicationDirPath() + QLatin1Char('/'),
                                                QStringLiteral("gif图片(*.gif)"));
    }
    // The dialog returns an empty name when it is cancelled.
    if (fileName.isEmpty()) {
        return;
    }

    fps = rate;
    recordSize = QSize(width, height);
    // Set here as well as in paintEvent, so the first grab does not depend on a repaint and
    // matches recordSize.
    rectGif = QRect(QPoint(borderWidth, widgetTop->height()), recordSize);
    const uint32_t delay = uint32_t(100 / fps);
    gifWriter = new GifFileState;
    // The temporary byte array lives until the call returns, so its data pointer stays valid for
    // that long.
    if (!gif->open(gifWriter, fileName.toLocal8Bit().constData(), uint32_t(width), uint32_t(height),
                   delay, 8, false)) {
        delete gifWriter;
        gifWriter = nullptr;
        labStatus->setText(QStringLiteral("录制失败：无法创建文件"));
        return;
    }

    // Frames may not outgrow the size the file was opened with: the window and the size
    // fields stay as they are until the recording ends.
    freeMinimumSize = minimumSize();
    freeMaximumSize = maximumSize();
    // setFixedSize overwrites both limits, so they have to be saved before it; finishRecording
    // puts them back.
    setFixedSize(size());
    txtWidth->setReadOnly(true);
    txtHeight->setReadOnly(true);

    count = 0;
    labStatus->setText(QStringLiteral("开始录制..."));
    btnStart->setText(QStringLiteral("停止"));
    // The timer runs in milliseconds: 30 frames per second give 33.
    timer->setInterval(1000 / fps);
    // The first tick is armed after one second. With the timer itself as receiver, the call lapses
    // if the timer is destroyed before then.
    QTimer::singleShot(1000, timer, SLOT(start()));
}

// Expects a recording that startRecording has begun, because it restores the size limits saved
// there. writeOk tells whether all frames so far were written.
void GifWidget::finishRecording(bool writeOk, bool openFile)
{
    timer->stop();
    if (gifWriter) {
        // close stands first so that it runs even when writeOk is already false; either failure
        // counts as a failed recording.
        writeOk = gif->close(gifWriter) && writeOk;
        delete gifWriter;
        gifWriter = nullptr;
    }

    setMinimumSize(freeMinimumSize);
    setMaximumSize(freeMaximumSize);
    txtWidth->setReadOnly(false);
    txtHeight->setReadOnly(false);

    labStatus->setText(writeOk ? QStringLiteral("录制完成 共 %1 帧").arg(count)
                               : QStringLiteral("录制失败：文件写入出错"));
    btnStart->setText(StartText);
    // By now the file is closed, so the viewer gets the finished recording.
    if (writeOk && openFile) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(fileName));
    }
}

void GifWidget::closeAll()
{
    // Closing during a recording still completes the file but does not open it in a viewer.
    if (btnStart->text() != StartText) {
        finishRecording(true, false);
    }
    close();
}

void GifWidget::resizeForm()
{
    // The fields are read-only during a recording but can still report that editing finished, for
    // example when they lose focus.
    if (gifWriter) {
        return;
    }
    const int width = txtWidth->text().toInt();
    const int height = txtHeight->text().toInt();
    // The height field covers only the middle part, so the bars are added: 480 makes the window
    // 480 + 35 + 45 = 560 high. The resize then writes the size actually reached back into the
    // fields.
    resize(width, height + widgetTop->height() + widgetBottom->height());
}
