/*
 * Builds a form from XML kept in the source with a QUiLoader and checks that the nesting written
 * there comes out as parents and children of live widgets. The test first makes sure the loader
 * knows the panel class, then loads the form from memory, looks widgets up by object name and
 * compares parents, geometry and properties, and last switches the outer panel off and on. The
 * object names tie the XML to the checks, so a rename has to be made in both.
 */
#include "panelitem.h"
#include "panelwidget.h"
#include "uiloader.h"
#include "zebtest.h"

#include <QBuffer>
#include <QLabel>
#include <QPushButton>
#include <QUiLoader>
#include <QtTest>

#include <memory>

// The two panels are containers in Designer: a form saved with widgets dropped into them
// loads with those widgets inside, through the library's own Designer plugin.
class TestPanelForm : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void childrenLoadInsideThePanels();
};

namespace {

// The XML declaration must follow the opening parenthesis at once, as it is legal just at the very
// start of a document. Left alignment, border width 5 and space 6 differ from the panels' defaults
// (centred, 3 and 0), so a property that was not applied shows.
const char form[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0">
 <class>Form</class>
 <widget class="QWidget" name="Form">
  <property name="geometry"><rect><x>0</x><y>0</y><width>600</width><height>300</height></rect></property>
  <widget class="PanelItem" name="panelItem">
   <property name="geometry"><rect><x>10</x><y>10</y><width>250</width><height>200</height></rect></property>
   <property name="titleText"><string>标题</string></property>
   <property name="titleAlignment"><enum>PanelItem::Alignment_Left</enum></property>
   <property name="borderWidth"><number>5</number></property>
   <widget class="QPushButton" name="pushButton">
    <property name="geometry"><rect><x>20</x><y>50</y><width>80</width><height>30</height></rect></property>
    <property name="text"><string>确定</string></property>
   </widget>
   <widget class="PanelItem" name="innerPanel">
    <property name="geometry"><rect><x>20</x><y>90</y><width>200</width><height>100</height></rect></property>
    <widget class="QLabel" name="innerLabel">
     <property name="geometry"><rect><x>10</x><y>40</y><width>60</width><height>20</height></rect></property>
    </widget>
   </widget>
  </widget>
  <widget class="PanelWidget" name="panelWidget">
   <property name="geometry"><rect><x>300</x><y>10</y><width>250</width><height>200</height></rect></property>
   <property name="space"><number>6</number></property>
   <widget class="QLabel" name="gridLabel">
    <property name="geometry"><rect><x>5</x><y>5</y><width>60</width><height>20</height></rect></property>
   </widget>
  </widget>
 </widget>
 <resources/>
 <connections/>
</ui>
)";

} // namespace

void TestPanelForm::childrenLoadInsideThePanels()
{
    // Only the build tree's plugin: no installed Designer plugin, nor a copy of the library.
    const QSet<QString> libraries = ZebTest::mappedFiles(QStringLiteral("libzebwidgets"));
    const std::unique_ptr<QUiLoader> loader = ZebTest::buildTreeUiLoader(QStringLiteral(ZEB_PLUGIN_ROOT));
    QVERIFY(loader->availableWidgets().contains(QStringLiteral("PanelItem")));
    // Compared with the set taken before the loader was made, so a second library file mapped
    // along with the plugin shows as a difference. Two copies can mean two meta-objects for one
    // class, which findChild by type would tell apart.
    QCOMPARE(ZebTest::mappedFiles(QStringLiteral("libzebwidgets")), libraries);

    // QBuffer works on this array and not on a copy, so the array has to outlive it.
    QByteArray xml(form);
    QBuffer buffer(&xml);
    // No parent is passed, so the test owns the form; the widgets found below are its children and
    // go with it.
    std::unique_ptr<QWidget> widget(loader->load(&buffer));
    QVERIFY2(widget, qPrintable(loader->errorString()));

    auto *panel = widget->findChild<PanelItem *>(QStringLiteral("panelItem"));
    QVERIFY(panel);
    QCOMPARE(panel->getTitleText(), QStringLiteral("标题"));
    QCOMPARE(panel->getTitleAlignment(), PanelItem::Alignment_Left);
    QCOMPARE(panel->getBorderWidth(), 5);

    auto *button = widget->findChild<QPushButton *>(QStringLiteral("pushButton"));
    QVERIFY(button);
    QCOMPARE(button->parentWidget(), panel);
    // The position is relative to the panel, so it reads as in the XML, below the 30 pixel title.
    QCOMPARE(button->geometry(), QRect(20, 50, 80, 30));
    QCOMPARE(button->text(), QStringLiteral("确定"));

    auto *inner = widget->findChild<PanelItem *>(QStringLiteral("innerPanel"));
    QVERIFY(inner);
    QCOMPARE(inner->parentWidget(), panel);
    auto *innerLabel = widget->findChild<QLabel *>(QStringLiteral("innerLabel"));
    QVERIFY(innerLabel);
    QCOMPARE(innerLabel->parentWidget(), inner);

    auto *grid = widget->findChild<PanelWidget *>(QStringLiteral("panelWidget"));
    QVERIFY(grid);
    QCOMPARE(grid->getSpace(), 6);
    auto *gridLabel = widget->findChild<QLabel *>(QStringLiteral("gridLabel"));
    QVERIFY(gridLabel);
    QCOMPARE(gridLabel->parentWidget(), grid);

    // The loaded panel governs what was placed in it, nested panels included.
    panel->setEnable(false);
    QVERIFY(!button->isEnabled());
    QVERIFY(!innerLabel->isEnabled());
    panel->setEnable(true);
    QVERIFY(button->isEnabled());
    QVERIFY(innerLabel->isEnabled());

    // Grabbing paints the whole tree, which runs the paint code of the panels with children inside
    // them.
    widget->show();
    QVERIFY(!widget->grab().isNull());
}

ZEB_TEST(TestPanelForm)
#include "tst_panelform.moc"
