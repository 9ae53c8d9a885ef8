#include "imageview.h"
#include "picturetest.h"
#include "zebtest.h"

#include <QToolButton>
#include <QtTest>

#include <functional>

// The picture viewer's badge and buttons keep what they painted: a new picture count, a
// step, a new icon size, disabled buttons, a font made after a paint must show exactly as
// on a viewer that made the same change with nothing kept.
namespace {

using ViewChange = std::function<void(ImageView *, const QString &folder)>;

// Word of hiding makes the viewer and its children free what they keep drawn.
void forgetViewPictures(ImageView *view)
{
    QList<QWidget *> widgets = view->findChildren<QWidget *>();
    widgets.prepend(view);
    for (QWidget *widget : qAsConst(widgets)) {
        QHideEvent hidden;
        QApplication::sendEvent(widget, &hidden);
    }
}

QToolButton *viewButton(ImageView *view, const char *name)
{
    return view->findChild<QToolButton *>(QLatin1String(name));
}

QWidget *viewBadge(ImageView *view)
{
    for (QWidget *child : view->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (qstrcmp(child->metaObject()->className(), "ImageNum") == 0) {
            return child;
        }
    }
    return nullptr;
}

} // namespace

Q_DECLARE_METATYPE(ViewChange)

class TestPictureCaches : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void changeAfterPaint_data();
    void changeAfterPaint();
    void viewerSheetReachesItsButtons();
};

void TestPictureCaches::changeAfterPaint_data()
{
    QTest::addColumn<ViewChange>("before");
    QTest::addColumn<ViewChange>("change");

    const ViewChange empty = [](ImageView *, const QString &) {};
    const ViewChange loaded = [](ImageView *view, const QString &folder) { view->load(folder); };
    QTest::newRow("load") << empty << loaded;
    QTest::newRow("step") << loaded << ViewChange([](ImageView *view, const QString &) { view->moveNext(); });
    QTest::newRow("badge count") << loaded << ViewChange([](ImageView *view, const QString &) {
        QVERIFY(QMetaObject::invokeMethod(viewBadge(view), "setTotalNum", Q_ARG(int, 7)));
    });
    QTest::newRow("clear") << loaded << ViewChange([](ImageView *view, const QString &) { view->clear(); });
    QTest::newRow("icoSize") << empty << ViewChange([](ImageView *view, const QString &) {
        view->setIcoSize(QSize(40, 40));
    });
    QTest::newRow("disabled") << empty << ViewChange([](ImageView *view, const QString &) {
        view->setEnabled(false);
    });
    QTest::newRow("badge font") << empty << ViewChange([](ImageView *view, const QString &) {
        viewBadge(view)->setFont(QFont(QStringLiteral("Liberation Serif"), 12, QFont::Bold));
    });
}

void TestPictureCaches::changeAfterPaint()
{
    QFETCH(ViewChange, before);
    QFETCH(ViewChange, change);

    QTemporaryDir dir;
    PictureTest::solidPicture(dir, QStringLiteral("a.png"), QColor(200, 30, 120));
    PictureTest::solidPicture(dir, QStringLiteral("b.png"), QColor(30, 120, 200));

    ImageView painted;
    before(&painted, dir.path());
    const QImage first = ZebTest::render(&painted, 400, 300);
    change(&painted, dir.path());
    const QImage after = ZebTest::render(&painted, 400, 300);
    QVERIFY(after != first);

    ImageView forgetting;
    before(&forgetting, dir.path());
    ZebTest::render(&forgetting, 400, 300);
    change(&forgetting, dir.path());
    forgetViewPictures(&forgetting);
    QCOMPARE(ZebTest::largestDifference(after, ZebTest::render(&forgetting, 400, 300)), 0);
}

void TestPictureCaches::viewerSheetReachesItsButtons()
{
    // The viewer's sheet names the exact class of its buttons, which keep what they paint:
    // they are drawn transparent and borderless, the background showing round their icons.
    ImageView view;
    const QImage image = ZebTest::render(&view, 400, 300);
    const QToolButton *previous = viewButton(&view, "btnPre");
    QVERIFY(previous->width() > 60);
    const QPoint corner = previous->geometry().topLeft() + QPoint(1, 1);
    ZEB_COMPARE_COLOR(ZebTest::pixel(image, corner.x(), corner.y()), ZebTest::pixel(image, 2, corner.y()), 1);
    QCOMPARE(previous->metaObject(), &QToolButton::staticMetaObject);
}

ZEB_TEST(TestPictureCaches)
#include "tst_picturecaches.moc"
