#include "colorpanelbtn.h"
#include "combobox.h"
#include "devicesizetable.h"
#include "fixedsource.h"
#include "gifwidget.h"
#include "imageview.h"
#include "lunarcalendarwidget.h"
#include "videopanel.h"
#include "xlistwidget.h"
#include "xlistwidgetvs.h"
#include "xlistwidgetvt.h"
#include "xslider.h"
#include "zebtest.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QToolButton>
#include <QtTest>

#include <memory>

// A style sheet a user sets on a control goes over the control's own look, which stays: a form
// (Designer, QUiLoader, uic) sets it before the control is shown, code before or after.  Every
// control of the library that styles itself with a sheet is shown at 360 x 240 beside one
// without a sheet:
// - a sheet that changes nothing (a colour property set to the value it has, or an empty rule)
//   changes no pixel;
// - a plain rule on a part a user would style shows, and the control's own look elsewhere stays;
// - a colour property set to another value is taken, and the sheet stays the user's.

namespace {

const QSize shownSize(360, 240);
const QColor ruleColour(0x20, 0x40, 0x60);

enum class When { BeforeShow, AfterShow };

// A point of a shown control, or an area, found from its parts.
using PointOf = QPoint (*)(QWidget *control);
using AreaOf = QRect (*)(QWidget *control);

struct Styled
{
    const char *name;
    ZebTest::WidgetFactory make;
    // A colour property set to the value it has (an empty rule where there is none).
    const char *same;
    // A plain rule on a part a user would style, its colour `ruleColour` unless the part shows
    // no colour of it (then it only moves what the part shows).
    const char *rule;
    bool ruleColoured;
    // Where the rule shows, and where the control's own look shows beside it.
    PointOf ruleAt;
    AreaOf own;
    // A colour property (none: the control has none), and whether it feeds the control's own
    // sheet.
    const char *property;
    bool propertyInSheet;
};

template <typename Child>
Child *child(QWidget *control, const char *name)
{
    Child *found = control->findChild<Child *>(QLatin1String(name));
    if (!found) {
        qFatal("%s has no %s", control->metaObject()->className(), name);
    }
    return found;
}

// The rect of `part` in `control`, less a margin where a rounded or blended edge meets what
// lies under the part.
QRect inside(QWidget *control, const QWidget *part, int margin = 4)
{
    return QRect(part->mapTo(control, QPoint()), part->size()).adjusted(margin, margin, -margin, -margin);
}

QScrollBar *sideBar(QWidget *list)
{
    for (QScrollBar *bar : list->findChildren<QScrollBar *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (bar->isVisible()) {
            return bar;
        }
    }
    qFatal("no side bar");
    return nullptr;
}

QWidget *rowWidget(QWidget *list, int row)
{
    auto *view = static_cast<QListWidget *>(list);
    return view->itemWidget(view->item(row));
}

QWidget *imageBadge(QWidget *view)
{
    for (QWidget *part : view->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (qstrcmp(part->metaObject()->className(), "ImageNum") == 0) {
            return part;
        }
    }
    qFatal("no badge");
    return nullptr;
}

QRect sliderGroove(QWidget *control)
{
    auto *slider = static_cast<QSlider *>(control);
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    return slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, slider);
}

QWidget *makeComboBox()
{
    auto *box = new ComboBox;
    box->addItems({QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三")});
    box->setItemHeight(40);
    return box;
}

const Styled styledControls[] = {
    {"XListWidget", &ZebTest::create<XListWidget>, "XListWidget{qproperty-textColor:#9a9c9f;}",
     "XListWidget{background:#204060;}", true, [](QWidget *) { return QPoint(350, 120); },
     [](QWidget *c) { return inside(c, sideBar(c), 0).adjusted(0, 20, 0, -20); }, "textColor", true},
    {"XListWidgetVS", &ZebTest::create<XListWidgetVS>, "XListWidgetVS{qproperty-textColor:#f3f9fb;}",
     "XListWidgetVS{background:#204060;}", true, [](QWidget *) { return QPoint(100, 2); },
     [](QWidget *c) { return inside(c, rowWidget(c, 1)); }, "textColor", true},
    {"XListWidgetVT", &ZebTest::create<XListWidgetVT>, "XListWidgetVT{qproperty-textColor:#f3f9fb;}",
     "XListWidgetVT{background:#204060;}", true, [](QWidget *) { return QPoint(100, 2); },
     [](QWidget *c) { return inside(c, rowWidget(c, 1)); }, "itemColor", true},
    {"LunarCalendarWidget", &ZebTest::create<LunarCalendarWidget>,
     "LunarCalendarWidget{qproperty-weekBgColor:#16a086;}", "#widgetTop{background:#204060;}", true,
     [](QWidget *c) { return QPoint(180, child<QWidget>(c, "widgetTop")->height() - 3); },
     [](QWidget *c) { return inside(c, child<QWidget>(c, "widgetWeek"), 0) | inside(c, child<QWidget>(c, "widgetBody"), 0); },
     "weekBgColor", true},
    {"XSlider", &ZebTest::create<XSlider>, "XSlider{qproperty-textColor:#000000;}", "XSlider{background:#204060;}", true,
     [](QWidget *) { return QPoint(180, 20); }, [](QWidget *c) { return sliderGroove(c).adjusted(12, 3, -12, -3); },
     "grooveColor", true},
    {"VideoPanel", &ZebTest::create<VideoPanel>, "VideoPanel{}", "VideoPanel{background:#204060;}", true,
     [](QWidget *c) {
         const QRect pane = child<QLabel>(c, "video1")->geometry();
         return QPoint(pane.right() + 1, pane.center().y());
     },
     [](QWidget *c) { return inside(c, child<QLabel>(c, "video2"), 0); }, nullptr, false},
    {"ColorPanelBtn", &ZebTest::create<ColorPanelBtn>, "ColorPanelBtn{qproperty-borderColor:#c0392b;}",
     "ColorPanelBtn{background:#204060;}", true,
     [](QWidget *c) {
         const QRect swatch = child<QPushButton>(c, "btn#FEFEFE")->geometry();
         return QPoint(swatch.right() + 1, swatch.center().y());
     },
     [](QWidget *c) { return inside(c, child<QPushButton>(c, "btn#00A2E9"), 0); }, "borderColor", true},
    {"ImageView", &ZebTest::create<ImageView>, "ImageView{qproperty-bgColorStart:#646464;}",
     "QToolButton{padding-left:30px;}", false,
     [](QWidget *c) {
         const QRect button = child<QToolButton>(c, "btnPre")->geometry();
         return QPoint(button.left() + 8, button.center().y());
     },
     [](QWidget *c) { return inside(c, imageBadge(c), 0); }, "bgColorStart", false},
    {"DeviceSizeTable", &ZebTest::create<DeviceSizeTable>, "DeviceSizeTable{qproperty-bgColor:#ffffff;}",
     "QHeaderView::section{background:#204060;border:none;}", true,
     [](QWidget *c) {
         const QRect header = static_cast<QTableWidget *>(c)->horizontalHeader()->geometry();
         return QPoint(header.left() + 4, header.center().y());
     },
     [](QWidget *c) {
         auto *table = static_cast<QTableWidget *>(c);
         return table->visualItemRect(table->item(0, 1)).translated(table->viewport()->pos());
     },
     "bgColor", false},
    {"ComboBox", &makeComboBox, "ComboBox{}", "ComboBox{background:#204060;border:none;}", true,
     [](QWidget *) { return QPoint(100, 120); }, [](QWidget *) { return QRect(); }, nullptr, false},
    {"GifWidget", &ZebTest::create<GifWidget>, "GifWidget{qproperty-bgColor:#22a3a9;}", "#widgetMain{background:#204060;}",
     true, [](QWidget *c) { return inside(c, child<QWidget>(c, "widgetMain")).center(); },
     [](QWidget *c) { return inside(c, child<QWidget>(c, "widgetTop"), 0); }, "bgColor", false},
};

const Styled &styled(const QByteArray &name)
{
    for (const Styled &row : styledControls) {
        if (name == row.name) {
            return row;
        }
    }
    qFatal("no control %s", name.constData());
    return styledControls[0];
}

// A fresh control given `sheet` (none when null) before or after it is shown, then rendered.
// Every control is shown in an active window, after the one before it is gone, so that all show
// the same focus.
QImage rendered(QWidget *control, const QString &sheet, When when)
{
    if (!sheet.isNull() && when == When::BeforeShow) {
        control->setStyleSheet(sheet);
    }
    ZebTest::showExposed(control, shownSize);
    QApplication::setActiveWindow(control);
    if (!sheet.isNull() && when == When::AfterShow) {
        control->setStyleSheet(sheet);
    }
    QCoreApplication::processEvents();
    return ZebTest::render(control, shownSize);
}

QImage renderedFresh(const Styled &row, const QString &sheet, When when)
{
    std::unique_ptr<QWidget> control(row.make());
    return rendered(control.get(), sheet, when);
}

enum class Rows { All, WithProperty, WithPropertyInSheet };

void addRows(Rows rows)
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<When>("when");
    for (const Styled &row : styledControls) {
        if ((rows == Rows::WithProperty && !row.property) || (rows == Rows::WithPropertyInSheet && !row.propertyInSheet)) {
            continue;
        }
        QTest::addRow("%s, before show", row.name) << QByteArray(row.name) << When::BeforeShow;
        QTest::addRow("%s, after show", row.name) << QByteArray(row.name) << When::AfterShow;
    }
}

bool sameIn(const QImage &first, const QImage &second, const QRect &area)
{
    return ZebTest::largestDifference(first.copy(area), second.copy(area)) == 0;
}

} // namespace

Q_DECLARE_METATYPE(When)

class TestUserSheets : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void sheetThatChangesNothing_data() { addRows(Rows::All); }
    void sheetThatChangesNothing();
    void plainRuleOverOwnLook_data() { addRows(Rows::All); }
    void plainRuleOverOwnLook();
    void colourPropertyTaken_data() { addRows(Rows::WithProperty); }
    void colourPropertyTaken();
    void ownSheetChangedUnderUserSheet_data() { addRows(Rows::WithPropertyInSheet); }
    void ownSheetChangedUnderUserSheet();
    void sheetTakenAwayGivesOwnLookBack();
    void comboItemsKeepTheirHeight_data();
    void comboItemsKeepTheirHeight();

private:
    std::unique_ptr<FixedSource> machine;
};

void TestUserSheets::init()
{
    // The table shows the same drives in every picture.
    machine.reset(new FixedSource);
    machine->roots = QStringList({QStringLiteral("C:/")});
    machine->sizes.insert(QStringLiteral("C:/"), {500ull << 30, 150ull << 30});
}

void TestUserSheets::cleanup()
{
    machine.reset();
}

void TestUserSheets::sheetThatChangesNothing()
{
    QFETCH(QByteArray, name);
    QFETCH(When, when);
    const Styled &row = styled(name);

    const QImage plain = renderedFresh(row, QString(), When::BeforeShow);
    const QImage withSheet = renderedFresh(row, QLatin1String(row.same), when);
    QCOMPARE(ZebTest::largestDifference(withSheet, plain), 0);
}

void TestUserSheets::plainRuleOverOwnLook()
{
    QFETCH(QByteArray, name);
    QFETCH(When, when);
    const Styled &row = styled(name);

    QPoint at;
    QRect own;
    QImage plain;
    {
        std::unique_ptr<QWidget> control(row.make());
        plain = rendered(control.get(), QString(), When::BeforeShow);
    }
    std::unique_ptr<QWidget> control(row.make());
    const QImage withRule = rendered(control.get(), QLatin1String(row.rule), when);
    at = row.ruleAt(control.get());
    own = row.own(control.get());

    // The rule shows where it applies...
    QVERIFY(ZebTest::pixel(withRule, at.x(), at.y()) != ZebTest::pixel(plain, at.x(), at.y()));
    if (row.ruleColoured) {
        ZEB_COMPARE_COLOR(ZebTest::pixel(withRule, at.x(), at.y()), ruleColour, 2);
    }
    // ...and the control's own look stays beside it.
    if (own.isValid()) {
        QVERIFY2(sameIn(withRule, plain, own), qPrintable(QStringLiteral("own look lost in %1,%2 %3x%4")
                                                              .arg(own.x()).arg(own.y()).arg(own.width()).arg(own.height())));
    }
    QCOMPARE(control->styleSheet(), QLatin1String(row.rule));
}

void TestUserSheets::colourPropertyTaken()
{
    QFETCH(QByteArray, name);
    QFETCH(When, when);
    const Styled &row = styled(name);

    const QString sheet = QStringLiteral("%1{qproperty-%2:#123456;}").arg(QLatin1String(row.name), QLatin1String(row.property));
    std::unique_ptr<QWidget> control(row.make());
    rendered(control.get(), sheet, when);
    QCOMPARE(control->property(row.property).value<QColor>(), QColor(0x12, 0x34, 0x56));
    // The setter the rule ran rebuilt the control's own rules, which took nothing of the user's.
    QCOMPARE(control->styleSheet(), sheet);
}

// A setter that changes the control's own rules while a user's sheet is on it keeps the
// sheet's rule and shows the new own look: the control given the user's rule and then the
// colour paints as one given the colour and then the rule.
void TestUserSheets::ownSheetChangedUnderUserSheet()
{
    QFETCH(QByteArray, name);
    QFETCH(When, when);
    const Styled &row = styled(name);
    const QColor colour(200, 30, 120);

    QImage expected;
    {
        std::unique_ptr<QWidget> control(row.make());
        control->setProperty(row.property, colour);
        expected = rendered(control.get(), QLatin1String(row.rule), when);
    }
    std::unique_ptr<QWidget> control(row.make());
    rendered(control.get(), QLatin1String(row.rule), when);
    control->setProperty(row.property, colour);
    QCoreApplication::processEvents();
    QCOMPARE(ZebTest::largestDifference(ZebTest::render(control.get(), shownSize), expected), 0);
    QCOMPARE(control->styleSheet(), QLatin1String(row.rule));
}

void TestUserSheets::sheetTakenAwayGivesOwnLookBack()
{
    for (const Styled &row : styledControls) {
        const QImage plain = renderedFresh(row, QString(), When::BeforeShow);
        std::unique_ptr<QWidget> control(row.make());
        rendered(control.get(), QLatin1String(row.rule), When::AfterShow);
        control->setStyleSheet(QString());
        QCoreApplication::processEvents();
        QVERIFY2(ZebTest::largestDifference(ZebTest::render(control.get(), shownSize), plain) == 0, row.name);
    }
}

void TestUserSheets::comboItemsKeepTheirHeight_data()
{
    QTest::addColumn<When>("when");
    QTest::newRow("before show") << When::BeforeShow;
    QTest::newRow("after show") << When::AfterShow;
}

// The box's own rule gives the items of its list the height set, under a user's sheet too.
void TestUserSheets::comboItemsKeepTheirHeight()
{
    QFETCH(When, when);
    std::unique_ptr<QWidget> control(makeComboBox());
    auto *box = static_cast<ComboBox *>(control.get());
    if (when == When::BeforeShow) {
        box->setStyleSheet(QStringLiteral("ComboBox{background:#204060;}"));
    }
    QVERIFY(ZebTest::showExposed(box, QSize(200, 30)));
    if (when == When::AfterShow) {
        box->setStyleSheet(QStringLiteral("ComboBox{background:#204060;}"));
    }
    box->showPopup();
    QCOMPARE(box->view()->visualRect(box->model()->index(0, 0)).height(), 40);
    box->hidePopup();
}

ZEB_TEST(TestUserSheets)
#include "tst_usersheets.moc"
