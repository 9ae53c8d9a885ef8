/*
 * Loads a duplicate of the widget library beside the one the test is linked to and compares their
 * single instances class by class. The first step copies the library file to a temporary folder
 * and loads it. Each data row then pairs a class name, looked up in the duplicate by its mangled
 * symbol, with a function that calls the linked library directly. The two pointers must differ,
 * and each must stay the same when asked for again.
 */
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
#include "zebtest.h"
#include "zhtopy.h"

#include <QFile>
#include <QLibrary>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using CopyInstanceFunction = QObject *(*)();
using OwnInstanceFunction = std::function<QObject *()>;

// The name the compiler gives Class::Instance(), to find it in the copy.
QByteArray instanceSymbol(const QByteArray &className)
{
    // Follows the Itanium C++ mangling, where each part of a nested name is preceded by its
    // length: PinYin gives _ZN6PinYin8InstanceEv. The final v means no parameters, so an
    // Instance() that took one would not be found.
    return "_ZN" + QByteArray::number(className.size()) + className + "8InstanceEv";
}

} // namespace

// Test columns and QFETCH carry values through Qt's meta-type system, which accepts std::function
// only once it is declared here.
Q_DECLARE_METATYPE(OwnInstanceFunction)

// A second copy of the library in the same process, as when an application that links the
// library loads forms through an installed copy of the Designer plugin: each copy keeps its
// own single instances, so neither deletes what the other holds when the process ends.
class TestLibraryCopy : public QObject
{
    Q_OBJECT

private:
    // A member, not a local of initTestCase(), because the folder and the file in it are deleted
    // with this object.
    QTemporaryDir folder;
    QLibrary copy;

private Q_SLOTS:
    void initTestCase();
    void eachCopyHasItsOwnInstance_data();
    void eachCopyHasItsOwnInstance();
};

void TestLibraryCopy::initTestCase()
{
    QVERIFY(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("libzebwidgets.so"));
    QVERIFY(QFile::copy(QStringLiteral(ZEB_LIBRARY_FILE), file));
    copy.setFileName(file);
    QVERIFY2(copy.load(), qPrintable(copy.errorString()));
}

void TestLibraryCopy::eachCopyHasItsOwnInstance_data()
{
    QTest::addColumn<QByteArray>("className");
    QTest::addColumn<OwnInstanceFunction>("own");

    QTest::newRow("LunarCalendarInfo") << QByteArray("LunarCalendarInfo")
                                       << OwnInstanceFunction([] { return LunarCalendarInfo::Instance(); });
    QTest::newRow("PinYin") << QByteArray("PinYin") << OwnInstanceFunction([] { return PinYin::Instance(); });
    QTest::newRow("ZhToPY") << QByteArray("ZhToPY") << OwnInstanceFunction([] { return ZhToPY::Instance(); });
    QTest::newRow("NtpClient") << QByteArray("NtpClient") << OwnInstanceFunction([] { return NtpClient::Instance(); });
    QTest::newRow("SaveLog") << QByteArray("SaveLog") << OwnInstanceFunction([] { return SaveLog::Instance(); });
    QTest::newRow("SaveRunTime") << QByteArray("SaveRunTime")
                                 << OwnInstanceFunction([] { return SaveRunTime::Instance(); });
    QTest::newRow("FlatUI") << QByteArray("FlatUI") << OwnInstanceFunction([] { return FlatUI::Instance(); });
    QTest::newRow("MaskWidget") << QByteArray("MaskWidget") << OwnInstanceFunction([] { return MaskWidget::Instance(); });
    QTest::newRow("TrayIcon") << QByteArray("TrayIcon") << OwnInstanceFunction([] { return TrayIcon::Instance(); });
    QTest::newRow("GifWidget") << QByteArray("GifWidget") << OwnInstanceFunction([] { return GifWidget::Instance(); });
    QTest::newRow("ScreenWidget") << QByteArray("ScreenWidget")
                                  << OwnInstanceFunction([] { return ScreenWidget::Instance(); });
}

void TestLibraryCopy::eachCopyHasItsOwnInstance()
{
    QFETCH(QByteArray, className);
    QFETCH(OwnInstanceFunction, own);

    // The symbol says nothing of the return type. Calling it as a function returning QObject *
    // holds only while QObject sits at the start of each listed class.
    auto copyInstance = reinterpret_cast<CopyInstanceFunction>(copy.resolve(instanceSymbol(className).constData()));
    QVERIFY(copyInstance);
    QObject *theirs = copyInstance();
    QObject *ours = own();
    QVERIFY(theirs && ours);
    // Confirms that the symbol led to the intended class before the pointers are compared.
    QCOMPARE(QByteArray(theirs->metaObject()->className()), className);
    QVERIFY2(theirs != ours, "the copy's instance is the linked library's");
    QCOMPARE(copyInstance(), theirs);
    QCOMPARE(own(), ours);
}

ZEB_TEST(TestLibraryCopy)
#include "tst_librarycopy.moc"
