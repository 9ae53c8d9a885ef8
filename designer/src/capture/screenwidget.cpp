/*
 * Runs the screenshot overlay. Showing it photographs the screen into fullScreen and a greyed copy
 * into bgScreen; the mouse handlers then feed a ScreenSelection, and painting lays the selected
 * part of the clear photograph over the grey one. The selection's status carries the gesture from
 * event to event: Selecting while an area is dragged out, Moving once a release has fixed it. The
 * save slots cut from fullScreen, so neither veil nor frame gets into a file, and they close the
 * overlay only after a successful write.
 */
#include "screenwidget.h"

#include "files/wholefile.h"
#include "interaction/singleinstance.h"
#include "screenselection_p.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDateTime>
#include <QDesktopWidget>
#include <QFileDialog>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QToolTip>

namespace {

QString timeStamp()
{
    // Dashes stand where a time would have colons, which Windows does not allow in file names.
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HH-mm-ss"));
}

// Writes the shot whole or not at all.  A shot that cannot be written (a full disk, a name
// that is not a regular file) is said where the pointer is, and the overlay stays open so
// that it can still be saved elsewhere.
bool saveShot(QWidget *overlay, const QPixmap &shot, const QString &fileName)
{
    if (WholeFile::saveImage(shot.toImage(), fileName, "png")) {
        return true;
    }
    QToolTip::showText(QCursor::pos(), QStringLiteral("截图未能保存：%1").arg(fileName), overlay);
    return false;
}

} // namespace

QScopedPointer<ScreenWidget> ScreenWidget::self;

ScreenWidget *ScreenWidget::Instance()
{
    return singleInstance<self>();
}

ScreenWidget::ScreenWidget(QWidget *parent)
    : QWidget(parent)
    , framePen(Qt::green, 2, Qt::DotLine)
{
    menu = new QMenu(this);
    menu->addAction(QStringLiteral("保存当前截图"), this, SLOT(saveScreen()));
    menu->addAction(QStringLiteral("保存全屏截图"), this, SLOT(saveFullScreen()));
    menu->addAction(QStringLiteral("截图另存为"), this, SLOT(saveScreenOther()));
    menu->addAction(QStringLiteral("全屏另存为"), this, SLOT(saveFullOther()));
    menu->addAction(QStringLiteral("退出截图"), this, SLOT(hide()));

    screen.reset(new ScreenSelection(QApplication::desktop()->size()));
}

ScreenWidget::~ScreenWidget() = default;

void ScreenWidget::contextMenuEvent(QContextMenuEvent *)
{
    setCursor(Qt::ArrowCursor);
    menu->exec(QCursor::pos());
}

void ScreenWidget::mousePressEvent(QMouseEvent *event)
{
    if (screen->getStatus() == ScreenSelection::Selecting) {
        screen->setStart(event->pos());
    } else if (screen->isInArea(event->pos())) {
        movPos = event->pos();
        setCursor(Qt::SizeAllCursor);
    } else {
        // After a new show the status may still be Moving from last time. The corners at (-1, -1)
        // then contain no point, so the first press lands here and starts an area.
        screen->setStart(event->pos());
        screen->setStatus(ScreenSelection::Selecting);
    }
    update();
}

void ScreenWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (screen->getStatus() == ScreenSelection::Selecting) {
        screen->setEnd(event->pos());
    } else {
        // The offset is the step since the previous event, not since the press, because move()
        // shifts corners that already hold the earlier steps.
        screen->move(event->pos() - movPos);
        movPos = event->pos();
    }
    update();
}

void ScreenWidget::mouseReleaseEvent(QMouseEvent *)
{
    if (screen->getStatus() == ScreenSelection::Selecting) {
        screen->setStatus(ScreenSelection::Moving);
    } else {
        setCursor(Qt::ArrowCursor);
    }
}

void ScreenWidget::paintEvent(QPaintEvent *)
{
    const QRect area = selectedArea();
    const int x = area.x();
    const int y = area.y();
    const int w = area.width();
    const int h = area.height();

    QPainter painter(this);
    painter.setPen(framePen);
    painter.drawPixmap(0, 0, bgScreen);
    // copy() with an empty rectangle returns the whole pixmap, which would uncover the screen
    // while nothing is selected.
    if (w != 0 && h != 0) {
        painter.drawPixmap(x, y, fullScreen.copy(x, y, w, h));
    }
    painter.drawRect(x, y, w, h);

    QPen textPen = framePen;
    textPen.setColor(Qt::yellow);
    painter.setPen(textPen);
    painter.drawText(x + 2, y - 8, tr("截图范围：( %1 x %2 ) - ( %3 x %4 )  图片大小：( %5 x %6 )")
                     .arg(x).arg(y).arg(x + w).arg(y + h).arg(w).arg(h));
}

void ScreenWidget::showEvent(QShowEvent *)
{
    // setEnd() copies the start into a corner, so the start has to be reset first. The area is
    // then empty until the user drags.
    const QPoint none(-1, -1);
    screen->setStart(none);
    screen->setEnd(none);

    const int width = screen->width();
    const int height = screen->height();
    // Qt sends this event just before show() brings the window up, so the overlay is not in its
    // own photograph.
    fullScreen = QGuiApplication::primaryScreen()->grabWindow(0, 0, 0, width, height);

    QPixmap veil(width, height);
    veil.fill(QColor(160, 160, 160, 200));
    bgScreen = fullScreen.copy();
    QPainter painter(&bgScreen);
    painter.drawPixmap(0, 0, veil);
}

QRect ScreenWidget::selectedArea() const
{
    const QPoint leftUp = screen->getLeftUp();
    const QPoint rightDown = screen->getRightDown();
    // Width and height are plain differences: corners (10, 20) and (110, 70) give 100 x 50, where
    // QRect's two-point constructor would count both ends and give 101 x 51.
    return QRect(leftUp.x(), leftUp.y(), rightDown.x() - leftUp.x(), rightDown.y() - leftUp.y());
}

bool ScreenWidget::requireSelection()
{
    const QRect area = selectedArea();
    if (area.width() > 0 && area.height() > 0) {
        return true;
    }
    // Saving "the current area" without one would write an empty or a whole-screen file.
    QToolTip::showText(QCursor::pos(), QStringLiteral("没有选择截图区域，未保存"), this);
    return false;
}

QString ScreenWidget::saveName()
{
    QString name = presetFileName;
    if (name.isEmpty()) {
        name = QFileDialog::getSaveFileName(this, QStringLiteral("保存图片"),
                                            QStringLiteral("%1.png").arg(timeStamp()),
                                            QStringLiteral("png Files (*.png)"));
    }
    // A cancelled dialog leaves the name empty, which the callers take as a no. Otherwise "shot"
    // becomes "shot.png", "shot.PNG" is kept and "shot.jpg" becomes "shot.jpg.png".
    if (!name.isEmpty() && !name.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) {
        name += QLatin1String(".png");
    }
    return name;
}

void ScreenWidget::setFileName(const QString &fileName)
{
    presetFileName = fileName;
}

void ScreenWidget::saveScreen()
{
    if (!requireSelection()) {
        return;
    }
    const QString fileName = QStringLiteral("%1/screen_%2.png").arg(QCoreApplication::applicationDirPath(), timeStamp());
    if (saveShot(this, fullScreen.copy(selectedArea()), fileName)) {
        close();
    }
}

void ScreenWidget::saveFullScreen()
{
    const QString fileName = QStringLiteral("%1/full_%2.png").arg(QCoreApplication::applicationDirPath(), timeStamp());
    if (saveShot(this, fullScreen, fileName)) {
        close();
    }
}

void ScreenWidget::saveScreenOther()
{
    if (!requireSelection()) {
        return;
    }
    const QString fileName = saveName();
    if (fileName.isEmpty()) {
        return;
    }
    if (saveShot(this, fullScreen.copy(selectedArea()), fileName)) {
        close();
    }
}

void ScreenWidget::saveFullOther()
{
    const QString fileName = saveName();
    // The whole screen needs no area, so only a cancelled dialog ends here, with the overlay still
    // open.
    if (fileName.isEmpty()) {
        return;
    }
    if (saveShot(this, fullScreen, fileName)) {
        close();
    }
}
