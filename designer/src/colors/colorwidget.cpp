/*
 * Picks a colour from the screen while a mouse button is held down on the swatch. The press starts
 * a timer, each tick reads the pixel at the cursor and writes the position, RGB text and hex text
 * into three line edits, and the release stops the timer with the last sample left showing. The
 * constructor builds the whole window in code, and Instance() gives access to one shared window
 * held by self.
 */
#include "colorwidget.h"

#include "interaction/singleinstance.h"

#include <QBoxLayout>
#include <QCursor>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

// Owns the shared window, so callers must not delete the pointer they get from Instance().
QScopedPointer<ColorWidget> ColorWidget::self;

ColorWidget *ColorWidget::Instance()
{
    return singleInstance<self>();
}

ColorWidget::ColorWidget(QWidget *parent)
    : QWidget(parent)
    , pressed(false)
{
    auto *gridLayout = new QGridLayout(this);
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(11, 11, 11, 11);

    auto *verticalLayout = new QVBoxLayout;
    verticalLayout->setSpacing(0);

    labColor = new QLabel(this);
    labColor->setObjectName(QStringLiteral("labColor"));
    labColor->setText(QStringLiteral("+"));
    labColor->setStyleSheet(QStringLiteral("background-color: rgb(255, 107, 107);color: rgb(250, 250, 250);"));
    labColor->setAlignment(Qt::AlignCenter);
    QFont font;
    font.setPixelSize(35);
    font.setBold(true);
    labColor->setFont(font);
    labColor->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    // Equal minimum and maximum sizes fix the swatch at 80 by 70, whatever its size policy asks
    // for.
    labColor->setMinimumSize(80, 70);
    labColor->setMaximumSize(80, 70);
    labColor->setCursor(QCursor(Qt::CrossCursor));
    labColor->setFrameShape(QFrame::StyledPanel);
    labColor->setFrameShadow(QFrame::Sunken);
    verticalLayout->addWidget(labColor);

    auto *label = new QLabel(this);
    label->setText(QStringLiteral("当前颜色显示"));
    label->setMinimumSize(0, 18);
    label->setStyleSheet(QStringLiteral("background-color: rgb(0, 0, 0);color: rgb(200, 200, 200);"));
    label->setAlignment(Qt::AlignCenter);
    verticalLayout->addWidget(label);
    gridLayout->addLayout(verticalLayout, 0, 0, 3, 1);

    txtWeb = new QLineEdit(this);
    txtWeb->setObjectName(QStringLiteral("txtWeb"));
    txtRgb = new QLineEdit(this);
    txtRgb->setObjectName(QStringLiteral("txtRgb"));
    txtPoint = new QLineEdit(this);
    txtPoint->setObjectName(QStringLiteral("txtPoint"));

    gridLayout->addWidget(new QLabel(QStringLiteral("web值:"), this), 0, 1, 1, 1);
    gridLayout->addWidget(txtWeb, 0, 2, 1, 1);
    gridLayout->addWidget(new QLabel(QStringLiteral("rgb值:"), this), 1, 1, 1, 1);
    gridLayout->addWidget(txtRgb, 1, 2, 1, 1);
    gridLayout->addWidget(new QLabel(QStringLiteral("坐标值:"), this), 2, 1, 1, 1);
    gridLayout->addWidget(txtPoint, 2, 2, 1, 1);

    setWindowTitle(QStringLiteral("屏幕拾色器"));
    setFixedSize(270, 108);

    // The samples run only while picking: from a press on the swatch to the release.
    timer = new QTimer(this);
    // The first sample comes 100 ms after the press, so a shorter click changes nothing.
    timer->setInterval(100);
    connect(timer, &QTimer::timeout, this, &ColorWidget::showColorValue);
}

void ColorWidget::mousePressEvent(QMouseEvent *event)
{
    // A plain QLabel ignores mouse presses, so they propagate to this window with the position in
    // its coordinates; mapFrom converts that for the hit test. A press outside the swatch starts
    // nothing.
    if (labColor->rect().contains(labColor->mapFrom(this, event->pos()))) {
        pressed = true;
        timer->start();
    }
}

void ColorWidget::mouseReleaseEvent(QMouseEvent *)
{
    // Qt keeps sending mouse events to the widget that was pressed, so the release arrives even
    // with the cursor outside the window.
    pressed = false;
    timer->stop();
}

void ColorWidget::showColorValue()
{
    if (!pressed) {
        return;
    }

    const QPoint point = QCursor::pos();
    txtPoint->setText(tr("x:%1  y:%2").arg(point.x()).arg(point.y()));

    // A grab that yields no pixel (no screen, or a place no screen shows) empties the colour:
    // the fields are cleared and the swatch gets no colour, with white text as for black.
    int red = 0;
    int green = 0;
    int blue = 0;
    QString rgb;
    QString web;
    QScreen *screen = QGuiApplication::primaryScreen();
    // Window id 0 stands for the whole screen. The grab asks for 2 by 2 pixels, but only the
    // top-left one is read.
    const QImage image = screen ? screen->grabWindow(0, point.x(), point.y(), 2, 2).toImage() : QImage();
    if (!image.isNull() && image.valid(0, 0)) {
        const QColor color = image.pixelColor(0, 0);
        red = color.red();
        green = color.green();
        blue = color.blue();
        rgb = tr("%1, %2, %3").arg(red).arg(green).arg(blue);
        // Each channel becomes two hex digits with a leading zero: 255, 107, 107 gives #FF6B6B,
        // and a channel of 5 gives 05.
        web = tr("#%1%2%3")
                  .arg(red, 2, 16, QLatin1Char('0'))
                  .arg(green, 2, 16, QLatin1Char('0'))
                  .arg(blue, 2, 16, QLatin1Char('0'))
                  .toUpper();
    }

    // Dark text on light colours; exactly half way gives white.
    const double luminance = (red * 0.299 + green * 0.587 + blue * 0.114) / 255;
    // The weights add up to 1, so luminance runs from 0 to 1: 255, 107, 107 gives about 0.59 and
    // black text, a grey of 127 about 0.498 and white.
    const QColor textColor = luminance > 0.5 ? QColor(Qt::black) : QColor(Qt::white);

    // Setting a sheet replaces the previous one whole, so background and text colour are both
    // given each time.
    labColor->setStyleSheet(tr("background:rgb(%1);color:%2").arg(rgb, textColor.name()));
    txtRgb->setText(rgb);
    txtWeb->setText(web);
}
