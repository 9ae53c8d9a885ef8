#include "xlistwidgetvs.h"
#include "xlistwidgetvt.h"
#include "zebtest.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

#include <functional>

// Captions dragged out of the source list onto the seats of the target list.  The drag of
// the source runs through its real event handling; where the platform runs no drag loop
// (offscreen), the drag's own data reaches the seat through the seat's real drag handlers,
// event by event, as the platform would deliver them.

namespace {

const QString emptySeatLook = QStringLiteral("color:#474849;background:#10161B;");
const QString litSeatLook = QStringLiteral("color:#E0E0E0;background:#41BDFB;");

QPushButton *sourceButton(XListWidgetVS &list, int row)
{
    return qobject_cast<QPushButton *>(list.itemWidget(list.item(row)));
}

QWidget *seat(XListWidgetVT &list, int row)
{
    return list.itemWidget(list.item(row));
}

QPushButton *seatName(XListWidgetVT &list, int row)
{
    return seat(list, row)->findChild<QPushButton *>(QStringLiteral("btnName"));
}

// Presses on `button` and moves `distance` pixels to the right with the button held.  A
// drag that starts is ended by Escape should the platform run one.
void pressAndMove(QPushButton *button, int distance)
{
    QTimer::singleShot(0, button, [] {
        if (QWidget *focus = QApplication::focusWidget()) {
            QTest::keyClick(focus, Qt::Key_Escape);
        }
    });
    const QPoint start(10, 10);
    ZebTest::sendMouse(button, QEvent::MouseButtonPress, Qt::LeftButton, start);
    ZebTest::sendMouse(button, QEvent::MouseMove, Qt::LeftButton, start + QPoint(distance, 0));
}

// A drag of `mime` entering `target` at its centre and, when the enter was taken, dropped
// there (or leaving, with `drop` false).  Returns the action the source learns: the drop's
// action when the drop was accepted, IgnoreAction otherwise.
Qt::DropAction deliverDrag(QWidget *target, const QMimeData *mime, bool drop = true, QString *litLook = nullptr,
                           QPushButton *name = nullptr)
{
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (litLook && name) {
        *litLook = name->styleSheet();
    }
    if (!enter.isAccepted()) {
        return Qt::IgnoreAction;
    }
    if (!drop) {
        QDragLeaveEvent leave;
        QApplication::sendEvent(target, &leave);
        return Qt::IgnoreAction;
    }
    QDropEvent dropped(at, Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &dropped);
    return dropped.isAccepted() ? dropped.dropAction() : Qt::IgnoreAction;
}

std::unique_ptr<QMimeData> textData(const QString &text)
{
    auto mime = std::make_unique<QMimeData>();
    mime->setText(text);
    return mime;
}

} // namespace

class TestListDrag : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dragStartsPastTheStartDistance_data();
    void dragStartsPastTheStartDistance();
    void dropSetsTheSeatName();
    void dragOverAndAwayLeavesTheSeat();
    void dragWithoutTextIsRefused_data();
    void dragWithoutTextIsRefused();
    void dropIsACopyAtMost_data();
    void dropIsACopyAtMost();
    void seatKeepsItsNameOutOfView();
    void pressBelongsToItsList();
    void rowsRebuiltByTheClick();
};

void TestListDrag::dragStartsPastTheStartDistance_data()
{
    QTest::addColumn<int>("distance");
    QTest::addColumn<bool>("drags");

    QTest::newRow("one short of the start distance") << QApplication::startDragDistance() - 1 << false;
    QTest::newRow("the start distance") << QApplication::startDragDistance() << true;
    QTest::newRow("far") << 60 << true;
}

void TestListDrag::dragStartsPastTheStartDistance()
{
    QFETCH(int, distance);
    QFETCH(bool, drags);

    XListWidgetVS source;
    source.setSelectBgColor(QColor(200, 40, 10));
    QVERIFY(ZebTest::showExposed(&source, QSize(300, 250)));
    QPushButton *button = sourceButton(source, 6);
    QCOMPARE(button->text(), QStringLiteral("移动摄像机05"));
    QSignalSpy clicked(&source, &XListWidgetVS::itemClicked);

    pressAndMove(button, distance);
    auto *drag = source.findChild<QDrag *>(); // handed to deferred deletion, still here
    QCOMPARE(bool(drag), drags);
    if (!drags) {
        QCOMPARE(clicked.count(), 0);
        return;
    }

    // The drag reports one click, however it ends.
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toInt(), 5);
    QCOMPARE(clicked.at(0).at(1).toString(), QStringLiteral("移动摄像机05"));
    QCOMPARE(drag->mimeData()->text(), QStringLiteral("移动摄像机05"));
    QCOMPARE(drag->supportedActions(), Qt::DropActions(Qt::MoveAction));
    // The picture: the row less 10 by 8, rounded, in the pressed colour.
    const QImage picture = drag->pixmap().toImage();
    QCOMPARE(picture.size(), QSize(90, 32));
    ZEB_COMPARE_COLOR(picture.pixelColor(45, 16), QColor(200, 40, 10), 0);
    QCOMPARE(picture.pixelColor(0, 0).alpha(), 0);

    // The button is left released: the next click is one more report.
    QVERIFY(!button->isDown());
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(clicked.count(), 2);
}

void TestListDrag::dropSetsTheSeatName()
{
    XListWidgetVS source;
    XListWidgetVT target;
    QVERIFY(ZebTest::showExposed(&source, QSize(300, 250)));
    QVERIFY(ZebTest::showExposed(&target, QSize(300, 250)));
    QCOMPARE(seat(target, 4)->findChild<QPushButton *>(QStringLiteral("btnPosition"))->text(), QStringLiteral("保障席03"));

    for (int row : {6, 9}) {
        pressAndMove(sourceButton(source, row), 40);
        auto *drag = source.findChild<QDrag *>();
        QVERIFY(drag);
        QString lit;
        // The source offers a move only, which the seat does not take: it learns of nothing.
        QCOMPARE(deliverDrag(seat(target, 4), drag->mimeData(), true, &lit, seatName(target, 4)), Qt::IgnoreAction);
        QCOMPARE(lit, litSeatLook);
        QCOMPARE(seatName(target, 4)->text(), sourceButton(source, row)->text());
        QCOMPARE(seatName(target, 4)->styleSheet(), emptySeatLook);
        delete drag;
    }
    QCOMPARE(seatName(target, 4)->text(), QStringLiteral("移动摄像机08"));
    QCOMPARE(seatName(target, 5)->text(), QString());
}

void TestListDrag::dragOverAndAwayLeavesTheSeat()
{
    XListWidgetVT target;
    QVERIFY(ZebTest::showExposed(&target, QSize(300, 250)));
    const auto mime = textData(QStringLiteral("移动摄像机01"));
    QString lit;
    deliverDrag(seat(target, 1), mime.get(), false, &lit, seatName(target, 1));
    QCOMPARE(lit, litSeatLook);
    QCOMPARE(seatName(target, 1)->styleSheet(), emptySeatLook);
    QCOMPARE(seatName(target, 1)->text(), QString());
}

void TestListDrag::dragWithoutTextIsRefused_data()
{
    QTest::addColumn<QString>("format");
    QTest::newRow("bytes") << "application/octet-stream";
    QTest::newRow("a picture") << "image/png";
}

void TestListDrag::dragWithoutTextIsRefused()
{
    QFETCH(QString, format);

    XListWidgetVT target;
    QVERIFY(ZebTest::showExposed(&target, QSize(300, 250)));
    deliverDrag(seat(target, 2), textData(QStringLiteral("移动摄像机07")).get());
    QMimeData other;
    other.setData(format, QByteArray("file:///tmp/x\r\n"));
    QString lit;
    QCOMPARE(deliverDrag(seat(target, 2), &other, true, &lit, seatName(target, 2)), Qt::IgnoreAction);
    QCOMPARE(lit, emptySeatLook);
    QCOMPARE(seatName(target, 2)->text(), QStringLiteral("移动摄像机07"));
}

void TestListDrag::dropIsACopyAtMost_data()
{
    QTest::addColumn<int>("offered");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("hover");
    QTest::addColumn<int>("taken");

    // Both sources propose a move; a source told of a move deletes what it dragged.
    QTest::newRow("copy or move offered: a copy")
        << int(Qt::CopyAction | Qt::MoveAction) << int(Qt::ShiftModifier) << int(Qt::CopyAction) << int(Qt::CopyAction);
    QTest::newRow("move only offered: not taken")
        << int(Qt::MoveAction) << int(Qt::NoModifier) << int(Qt::MoveAction) << int(Qt::IgnoreAction);
}

void TestListDrag::dropIsACopyAtMost()
{
    QFETCH(int, offered);
    QFETCH(int, modifiers);
    QFETCH(int, hover);
    QFETCH(int, taken);

    XListWidgetVT target;
    QVERIFY(ZebTest::showExposed(&target, QSize(300, 250)));
    QWidget *box = seat(target, 3);
    const auto mime = textData(QStringLiteral("移动摄像机02"));
    const QPoint at = box->rect().center();

    QDragEnterEvent enter(at, Qt::DropActions(offered), mime.get(), Qt::LeftButton, Qt::KeyboardModifiers(modifiers));
    QApplication::sendEvent(box, &enter);
    // Let in either way, or the drop would never come.
    QVERIFY(enter.isAccepted());
    QCOMPARE(int(enter.dropAction()), hover);

    QDropEvent drop(at, Qt::DropActions(offered), mime.get(), Qt::LeftButton, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(drop.proposedAction(), Qt::MoveAction);
    QApplication::sendEvent(box, &drop);
    QCOMPARE(drop.isAccepted() ? int(drop.dropAction()) : int(Qt::IgnoreAction), taken);
    QCOMPARE(seatName(target, 3)->text(), QStringLiteral("移动摄像机02"));
}

void TestListDrag::seatKeepsItsNameOutOfView()
{
    // Every seat has its widget, in view or not: a name dropped on one stays there wherever
    // the list is scrolled, and new captions empty every seat.
    XListWidgetVT target;
    target.setItemCount(1000);
    QVERIFY(ZebTest::showExposed(&target, QSize(300, 250)));
    deliverDrag(seat(target, 2), textData(QStringLiteral("移动摄像机04")).get());
    QCOMPARE(seatName(target, 2)->text(), QStringLiteral("移动摄像机04"));

    QWidget *named = seat(target, 2);
    target.verticalScrollBar()->setValue(target.verticalScrollBar()->maximum());
    QCOMPARE(seat(target, 2), named);
    QCOMPARE(seatName(target, 2)->text(), QStringLiteral("移动摄像机04"));
    deliverDrag(seat(target, 1000), textData(QStringLiteral("移动摄像机09")).get());
    target.verticalScrollBar()->setValue(0);
    QCOMPARE(seatName(target, 1000)->text(), QStringLiteral("移动摄像机09"));
    QCOMPARE(seatName(target, 3)->text(), QString());

    target.setItemCount(3);
    QCOMPARE(seatName(target, 2)->text(), QString());
}

void TestListDrag::pressBelongsToItsList()
{
    QWidget window;
    auto *first = new XListWidgetVS(&window);
    auto *second = new XListWidgetVS(&window);
    auto *layout = new QHBoxLayout(&window);
    layout->addWidget(first);
    layout->addWidget(second);
    QVERIFY(ZebTest::showExposed(&window, QSize(600, 250)));
    QSignalSpy firstClicked(first, &XListWidgetVS::itemClicked);
    QSignalSpy secondClicked(second, &XListWidgetVS::itemClicked);

    // A press in the first list is no press in the second.
    ZebTest::sendMouse(sourceButton(*first, 1), QEvent::MouseButtonPress, Qt::LeftButton, QPoint(5, 5));
    ZebTest::sendMouse(sourceButton(*second, 1), QEvent::MouseMove, Qt::LeftButton, QPoint(60, 5));
    QCOMPARE(secondClicked.count(), 0);
    QVERIFY(!second->findChild<QDrag *>());

    pressAndMove(sourceButton(*first, 1), 60);
    QCOMPARE(firstClicked.count(), 1);
}

void TestListDrag::rowsRebuiltByTheClick()
{
    // A receiver of the drag's click that replaces the captions takes the pressed button
    // away while its drag runs.
    XListWidgetVS source;
    QVERIFY(ZebTest::showExposed(&source, QSize(300, 250)));
    QSignalSpy clicked(&source, &XListWidgetVS::itemClicked);
    connect(&source, &XListWidgetVS::itemClicked, &source, [&source] { source.setItemTexts(QStringLiteral("x|y")); });
    pressAndMove(sourceButton(source, 2), 40);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(source.count(), 3);
    // The new buttons drag as the old ones did.
    pressAndMove(sourceButton(source, 2), 40);
    QCOMPARE(ZebTest::arguments<QString>(clicked, 1), (QStringList{"移动摄像机01", "y"}));
}

// The whole way with the platform's own drag: a press and a move on a caption start it, a
// move over a seat and a release there end it.  It needs a platform that runs drags, so it
// runs under an Xvfb of its own and skips elsewhere.
class TestListDragX11 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dragNamesTheSeat();
    void sourceLearnsTheAnswer_data();
    void sourceLearnsTheAnswer();
    void editorKeepsItsText_data();
    void editorKeepsItsText();
};

void TestListDragX11::dragNamesTheSeat()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        QSKIP("needs a running drag: runs under Xvfb");
    }
    QWidget window;
    auto *source = new XListWidgetVS(&window);
    auto *target = new XListWidgetVT(&window);
    source->setGeometry(0, 0, 300, 300);
    target->setGeometry(300, 0, 300, 300);
    window.resize(600, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QPushButton *button = sourceButton(*source, 6);
    QPushButton *name = seatName(*target, 4);
    const QPoint from = button->mapTo(&window, button->rect().center());
    const QPoint to = name->mapTo(&window, name->rect().center());
    QSignalSpy clicked(source, &XListWidgetVS::itemClicked);

    QList<Qt::DropAction> answers;
    QString lit;
    bool ended = false;
    QTimer::singleShot(100, &window, [&] {
        if (auto *drag = source->findChild<QDrag *>()) {
            connect(drag, &QDrag::actionChanged, &window, [&answers](Qt::DropAction action) { answers << action; });
        }
        QTest::mouseMove(window.windowHandle(), to - QPoint(3, 0));
        QTest::mouseMove(window.windowHandle(), to);
        lit = name->styleSheet();
        QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, to);
        ended = true;
    });
    QTest::mousePress(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(window.windowHandle(), from + QPoint(40, 0)); // runs the drag until the release
    QTRY_VERIFY(ended);

    QCOMPARE(name->text(), QStringLiteral("移动摄像机05"));
    QCOMPARE(lit, litSeatLook);
    QCOMPARE(name->styleSheet(), emptySeatLook);
    QVERIFY(answers.contains(Qt::MoveAction));
    QCOMPARE(clicked.count(), 1);
    QVERIFY(!button->isDown());
}

void TestListDragX11::sourceLearnsTheAnswer_data()
{
    QTest::addColumn<bool>("text");
    QTest::addColumn<int>("offered");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("name");

    QTest::newRow("a caption offered to copy or move is taken as a copy")
        << true << int(Qt::CopyAction | Qt::MoveAction) << int(Qt::CopyAction) << QStringLiteral("移动摄像机07");
    QTest::newRow("a caption offered to move is named, not taken")
        << true << int(Qt::MoveAction) << int(Qt::IgnoreAction) << QStringLiteral("移动摄像机07");
    QTest::newRow("a picture is refused") << false << int(Qt::MoveAction) << int(Qt::IgnoreAction) << QStringLiteral("移动摄像机03");
}

void TestListDragX11::sourceLearnsTheAnswer()
{
    QFETCH(bool, text);
    QFETCH(int, offered);
    QFETCH(int, answer);
    QFETCH(QString, name);
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        QSKIP("needs a running drag: runs under Xvfb");
    }
    XListWidgetVT target;
    target.resize(300, 300);
    target.show();
    QVERIFY(QTest::qWaitForWindowExposed(&target));
    QPushButton *seatButton = seatName(target, 4);
    seatButton->setText(QStringLiteral("移动摄像机03"));
    const QPoint to = seatButton->mapTo(&target, seatButton->rect().center());

    auto *mime = new QMimeData;
    if (text) {
        mime->setText(QStringLiteral("移动摄像机07"));
    } else {
        mime->setData(QStringLiteral("image/png"), QByteArray("\x89PNG"));
    }
    auto *drag = new QDrag(&target);
    drag->setMimeData(mime);
    QTimer::singleShot(100, &target, [&] {
        QTest::mouseMove(target.windowHandle(), to - QPoint(3, 0));
        QTest::mouseMove(target.windowHandle(), to);
        QTest::mouseRelease(target.windowHandle(), Qt::LeftButton, Qt::NoModifier, to);
    });
    QTest::mousePress(target.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(int(drag->exec(Qt::DropActions(offered))), answer);
    QCOMPARE(seatButton->text(), name);
}

void TestListDragX11::editorKeepsItsText_data()
{
    QTest::addColumn<bool>("lineEdit");
    // The line edit offers a copy only, the text edit a copy or a move.
    QTest::newRow("line edit") << true;
    QTest::newRow("text edit") << false;
}

void TestListDragX11::editorKeepsItsText()
{
    QFETCH(bool, lineEdit);
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        QSKIP("needs a running drag: runs under Xvfb");
    }
    // Text dragged out of an editor onto a seat names the seat and stays in the editor.
    QWidget window;
    QWidget *editor = nullptr;
    QWidget *textArea = nullptr; // where the selected text is pressed
    std::function<QString()> text;
    if (lineEdit) {
        auto *edit = new QLineEdit(QStringLiteral("移动摄像机09"), &window);
        edit->setDragEnabled(true);
        edit->selectAll();
        editor = textArea = edit;
        text = [edit] { return edit->text(); };
    } else {
        auto *edit = new QPlainTextEdit(QStringLiteral("移动摄像机09"), &window);
        edit->selectAll();
        editor = edit;
        textArea = edit->viewport();
        text = [edit] { return edit->toPlainText(); };
    }
    auto *target = new XListWidgetVT(&window);
    editor->setGeometry(0, 0, 300, 60);
    target->setGeometry(0, 70, 300, 300);
    window.resize(300, 370);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QPushButton *name = seatName(*target, 4);
    const QPoint from = textArea->mapTo(&window, QPoint(20, lineEdit ? textArea->height() / 2 : 10));
    const QPoint to = name->mapTo(&window, name->rect().center());

    bool ended = false;
    QTimer::singleShot(100, &window, [&] {
        QTest::mouseMove(window.windowHandle(), to - QPoint(3, 0));
        QTest::mouseMove(window.windowHandle(), to);
        QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, to);
        ended = true;
    });
    QTest::mousePress(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(window.windowHandle(), from + QPoint(0, 20)); // runs the drag until the release
    QTRY_VERIFY(ended);

    QCOMPARE(name->text(), QStringLiteral("移动摄像机09"));
    QCOMPARE(text(), QStringLiteral("移动摄像机09"));
}

ZEB_TEST(TestListDrag)
ZEB_TEST(TestListDragX11)
#include "tst_listdrag.moc"
