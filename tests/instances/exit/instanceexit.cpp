// A program that ends as a user's does, with one of the library's single instances made and in
// use: `instanceexit <case> <mode> <folder>`.  The case names the instance (and, for some, what
// is done with it), the mode is "hidden" (made only), "shown" (shown or used) or "again" (shown,
// then the application ends and a second application of the process makes and shows a new
// one); files go to the folder.  Exit code 0 when the program ended as it should; 3 when an
// instance outlived its application, 4 when a use went wrong, 2 for unknown arguments.  A crash
// or a sanitizer report ends it otherwise.
#include "colorwidget.h"
#include "flatui.h"
#include "gifwidget.h"
#include "lunarcalendarinfo.h"
#include "maskwidget.h"
#include "ntpclient.h"
#include "pinyin.h"
#include "savelog.h"
#include "saveruntime.h"
#include "screenwidget.h"
#include "trayicon.h"
#include "zhtopy.h"

#include <QApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>

#include <functional>
#include <map>
#include <string>

namespace {

struct Case {
    std::function<QObject *()> instance;
    // Shows or uses the instance inside `window`, the application's main window; false when
    // the instance did not do what it should.
    std::function<bool(QObject *instance, QWidget *window, const QString &folder)> use;
};

bool showWidget(QObject *instance, QWidget *, const QString &)
{
    auto *widget = static_cast<QWidget *>(instance);
    widget->show();
    return widget->isVisible();
}

void sendMouse(QWidget *widget, QEvent::Type type, const QPoint &pos)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// A shot that cannot be written keeps the overlay open, for the user to save it elsewhere
// or to quit.
bool failScreenshotSave(QObject *instance, QWidget *, const QString &folder)
{
    auto *overlay = static_cast<ScreenWidget *>(instance);
    overlay->setFileName(folder + QStringLiteral("/missing folder/shot.png"));
    overlay->show();
    sendMouse(overlay, QEvent::MouseButtonPress, QPoint(10, 10));
    sendMouse(overlay, QEvent::MouseMove, QPoint(60, 50));
    sendMouse(overlay, QEvent::MouseButtonRelease, QPoint(60, 50));
    QMetaObject::invokeMethod(overlay, "saveScreenOther");
    return overlay->isVisible();
}

// A recording still running when the application ends: its file is made whole only when the
// recording is finished.
bool recordGif(QObject *instance, QWidget *, const QString &folder)
{
    auto *recorder = static_cast<GifWidget *>(instance);
    recorder->setFileName(folder + QStringLiteral("/record.gif"));
    recorder->resize(320, 200);
    recorder->show();
    // The hole's size fields follow the laid-out window.
    QCoreApplication::processEvents();
    QMetaObject::invokeMethod(recorder, "record");
    QMetaObject::invokeMethod(recorder, "saveImage");
    return true;
}

bool dimUnderDialog(QObject *instance, QWidget *window, const QString &)
{
    auto *mask = static_cast<MaskWidget *>(instance);
    mask->setMainWidget(window);
    mask->setDialogNames({QStringLiteral("dialog")});
    window->show();
    auto *dialog = new QDialog(window);
    dialog->setObjectName(QStringLiteral("dialog"));
    dialog->show();
    return mask->isVisible();
}

bool showTray(QObject *instance, QWidget *window, const QString &)
{
    auto *tray = static_cast<TrayIcon *>(instance);
    tray->setIcon(QStringLiteral(":/image/bg_calendar.png"));
    tray->setMainWidget(window);
    tray->setVisible(true);
    return true;
}

bool styleButton(QObject *instance, QWidget *window, const QString &)
{
    return !static_cast<FlatUI *>(instance)->setPushButtonQss(new QPushButton(window)).isEmpty();
}

bool convertText(QObject *instance, QWidget *, const QString &)
{
    return static_cast<PinYin *>(instance)->isChinese(QChar(0x4E2D))
        && !static_cast<PinYin *>(instance)->getFanTi(QStringLiteral("中文")).isEmpty();
}

bool takeInitials(QObject *instance, QWidget *, const QString &)
{
    return static_cast<ZhToPY *>(instance)->zhToJP(QStringLiteral("中文")) == QLatin1String("ZW");
}

bool readLunarDate(QObject *instance, QWidget *, const QString &)
{
    return !static_cast<LunarCalendarInfo *>(instance)->getLunarYearMonthDay(2019, 12, 30).isEmpty();
}

// A request under way: its socket is open when the application ends.
bool askTime(QObject *instance, QWidget *, const QString &)
{
    auto *client = static_cast<NtpClient *>(instance);
    client->setNtpIP(QStringLiteral("127.0.0.1"));
    client->setNtpPort(9);
    client->getDateTime();
    return true;
}

// Recording the messages, to its file and through a listening server.
bool recordMessages(QObject *instance, QWidget *, const QString &folder)
{
    auto *log = static_cast<SaveLog *>(instance);
    log->setPath(folder);
    log->setName(QStringLiteral("exit"));
    log->setListenPort(0);
    log->setToNet(true);
    log->start();
    qDebug("recorded");
    return true;
}

bool recordRunTime(QObject *instance, QWidget *, const QString &folder)
{
    auto *recorder = static_cast<SaveRunTime *>(instance);
    recorder->setPath(folder);
    recorder->setName(QStringLiteral("exit"));
    recorder->start();
    return true;
}

const std::map<std::string, Case> &cases()
{
    static const std::map<std::string, Case> table = {
        {"ScreenWidget", {[] { return ScreenWidget::Instance(); }, showWidget}},
        {"ScreenWidget after a failed save", {[] { return ScreenWidget::Instance(); }, failScreenshotSave}},
        {"GifWidget", {[] { return GifWidget::Instance(); }, showWidget}},
        {"GifWidget recording", {[] { return GifWidget::Instance(); }, recordGif}},
        {"MaskWidget", {[] { return MaskWidget::Instance(); }, dimUnderDialog}},
        {"ColorWidget", {[] { return ColorWidget::Instance(); }, showWidget}},
        {"TrayIcon", {[] { return TrayIcon::Instance(); }, showTray}},
        {"FlatUI", {[] { return FlatUI::Instance(); }, styleButton}},
        {"PinYin", {[] { return PinYin::Instance(); }, convertText}},
        {"ZhToPY", {[] { return ZhToPY::Instance(); }, takeInitials}},
        {"LunarCalendarInfo", {[] { return LunarCalendarInfo::Instance(); }, readLunarDate}},
        {"NtpClient", {[] { return NtpClient::Instance(); }, askTime}},
        {"SaveLog", {[] { return SaveLog::Instance(); }, recordMessages}},
        {"SaveRunTime", {[] { return SaveRunTime::Instance(); }, recordRunTime}},
    };
    return table;
}

// One application of the process, from its start to its end; `made` watches the instance
// that it made.
int runApplication(const Case &test, bool use, const QString &folder, QPointer<QObject> *made)
{
    int argc = 1;
    char name[] = "instanceexit";
    char *argv[] = {name, nullptr};
    QApplication app(argc, argv);
    QWidget window;
    QObject *instance = test.instance();
    *made = instance;
    if (use && !test.use(instance, &window, folder)) {
        return 4;
    }
    QCoreApplication::processEvents();
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 4 || cases().count(argv[1]) == 0) {
        return 2;
    }
    const Case &test = cases().at(argv[1]);
    const QByteArray mode = argv[2];
    const QString folder = QString::fromLocal8Bit(argv[3]);
    if (mode != "hidden" && mode != "shown" && mode != "again") {
        return 2;
    }

    const int applications = mode == "again" ? 2 : 1;
    for (int i = 0; i < applications; ++i) {
        QPointer<QObject> made;
        if (const int failed = runApplication(test, mode != "hidden", folder, &made)) {
            return failed;
        }
        if (made) {
            return 3;
        }
    }
    return 0;
}
