/*
 * Loads the built library as a Qt Designer plugin and checks what it offers from several sides:
 * raw metadata, exported symbols, icons, plugin descriptions and the widgets it creates. The first
 * step fetches the collection and its plugin list, which most later tests reach by index, so the
 * order of that list is itself under test. Expectations come both from the table the library is
 * built from and from a list written by hand, so a mistake in the table cannot confirm itself. Qt
 * Test runs the slots in the order they are declared, and the last one destroys the collection the
 * others share.
 */
#include "uiloader.h"
#include "zebtest.h"

#include <QApplication>
#include <QBuffer>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QLibrary>
#include <QPluginLoader>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTableWidget>
#include <QUiLoader>
#include <QWidget>
#include <QtTest>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <algorithm>
#include <memory>

namespace {

// One entry of the plugin table: the control's class, the default object name in its form XML, and
// whether it may hold child widgets.
struct Row {
    QString className;
    QString objectName;
    bool container;
};

// The rows the library was built from, straight from its plugin table.
QVector<Row> tableRows()
{
    QVector<Row> rows;
// The included table is a run of ZEB_PLUGIN entries, so the macro defined just before the include
// decides what each becomes. Here the first two arguments turn into strings and the third stays an
// expression.
#define ZEB_PLUGIN(Class, objectName, container) \
    rows.append({QStringLiteral(#Class), QStringLiteral(#objectName), container});
#include "plugintable.h"
#undef ZEB_PLUGIN
    return rows;
}

// What Designer must offer, written out independently of the plugin table: the 129 controls
// in the order the collection creates them.
const char *const offeredControls[] = {
    "GaugeArc", "GaugePercent", "GaugeCar", "GaugeCircle", "GaugeClock", "GaugeCompass",
    "GaugeCompassPan", "GaugeDial", "GaugeMini", "GaugePlane", "GaugeProgress", "GaugeRound",
    "GaugeRange", "GaugeSimple", "GaugeWatch", "GaugeNet", "GaugeSpeed", "GaugeLpm", "GaugeColor",
    "GaugeCloud", "GaugeWeather", "GaugeDecibel", "GaugePanel", "GaugeEdit", "ProgressButton",
    "ProgressColor", "ProgressPercent", "ProgressRound", "ProgressWait", "ProgressWater",
    "ProgressThree", "ProgressPlay", "ProgressRing", "ProgressArc", "ProgressShadow", "ProgressTip",
    "NavBar", "NavButton", "NavLabel", "NavListView", "NavProgress", "ButtonGroup", "NavTitle",
    "WaveBar", "WaveChart", "WaveData", "WaveDouble", "WaveLine", "WavePlot", "WaveWater",
    "RulerBar", "RulerLine", "RulerSlider", "RulerDouble", "RulerTemp", "RulerScale",
    "RulerProgress", "SliderSelect", "SliderRange", "SliderTip", "BarVolume", "BarVUMeter",
    "ColorComboBox", "ColorPanelBar", "ColorPanelFader", "ColorPanelHSB", "ColorPanelBtn",
    "ColorButton", "ColorStyle", "AdsWidget", "AdsWidget2", "AnimationButton1", "AnimationButton2",
    "ButtonDefence", "ImageAnimation", "ImageCalendar", "ImageClock", "ImagePilot", "ImagePower",
    "ImageSwitch", "ImageView", "Battery", "LightButton", "LightPoint", "MagicFish", "MagicMouse",
    "MagicPool", "RoundCircle", "RoundWidget", "RoundLogo", "SwitchButton", "OvenTimer", "Tumbler",
    "TumblerDateTime", "LunarCalendarItem", "LunarCalendarWidget", "TiledBg", "TelWidget",
    "CustomGraphics", "CustomRocker", "CustomPie", "CustomRing", "ScanTanTan", "ShadowCalendar",
    "ShadowClock", "TimeAxis", "AntLine", "ComboBox", "LcdDateTime", "LcdNumber", "LedNumber",
    "LedText", "DeviceSizeTable", "CpuMemoryLabel", "TextMoveWidget", "PanelItem", "PanelWidget",
    "VerifiedCode", "IconEditor", "IPAddress", "SelectWidget", "VideoPanel", "VideoPlayback",
    "VideoWidget", "XListWidget", "XListWidgetVS", "XListWidgetVT", "XSlider", "XProgressBar",
};

// The plugins whose default object name is not the class name with a lower-case first letter.
const QHash<QString, QString> &ownObjectNames()
{
    // The general rule would turn XSlider into xSlider, while its plugin uses xslider. A class
    // absent from this map yields an empty string, which tells the caller to apply the general
    // rule.
    static const QHash<QString, QString> names{
        {QStringLiteral("WavePlot"), QStringLiteral("waveWidget")},
        {QStringLiteral("CpuMemoryLabel"), QStringLiteral("cpuMemorylabel")},
        {QStringLiteral("IPAddress"), QStringLiteral("ipaddress")},
        {QStringLiteral("XListWidget"), QStringLiteral("xlistWidget")},
        {QStringLiteral("XListWidgetVS"), QStringLiteral("xlistWidgetVS")},
        {QStringLiteral("XListWidgetVT"), QStringLiteral("xlistWidgetVT")},
        {QStringLiteral("XSlider"), QStringLiteral("xslider")},
    };
    return names;
}

// Takes the class name in lower case, as in the icon's file name. Sizes other than 32 by 32 are
// listed one by one, so replacing one of those pictures may mean a change here.
QSize expectedIconSize(const QString &lowerName)
{
    if (lowerName == QLatin1String("lunarcalendaritem")) {
        return QSize(31, 31);
    }
    if (lowerName == QLatin1String("navbutton")) {
        return QSize(35, 35);
    }
    if (lowerName == QLatin1String("oventimer") || lowerName == QLatin1String("xslider")) {
        return QSize(32, 31);
    }
    return QSize(32, 32);
}

// An icon is blank when it has no opaque pixel or only one colour.
bool isBlank(const QImage &image)
{
    // Colours are compared with their alpha. A picture filled with one solid red has an opaque
    // pixel but a single colour, so it counts as blank; one pixel of another colour is enough to
    // pass. An image without pixels is blank too.
    QSet<QRgb> colours;
    bool opaque = false;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            opaque = opaque || qAlpha(p) > 128;
            colours.insert(p);
        }
    }
    return !opaque || colours.size() < 2;
}

using InstanceFunction = QObject *(*)();
using MetaDataFunction = const char *(*)();

} // namespace

// The slots share one loaded library and one plugin list, so their order matters: initializeOnce()
// needs plugins nobody has initialized yet, and deletedCollectionIsRecreated() has to stay last
// because it destroys the objects behind the list.
class TestPlugin : public QObject
{
    Q_OBJECT

private:
    QPluginLoader loader{QStringLiteral(ZEB_LIBRARY_FILE)};
    QDesignerCustomWidgetCollectionInterface *collection = nullptr;
    // Borrowed pointers: the plugins are children of the collection and die with it. An index here
    // matches the same index in the plugin table and in offeredControls.
    QList<QDesignerCustomWidgetInterface *> plugins;

private Q_SLOTS:
    void initTestCase();
    void metadataBlock();
    void oneInstance();
    void offersEveryControlInOrder();
    void pluginsInTableOrder();
    void iconTreeHoldsOnlyIcons();
    void controlsDeriveFromTheirQtBase_data();
    void controlsDeriveFromTheirQtBase();
    void pluginDescriptions_data();
    void pluginDescriptions();
    void initializeOnce();
    void needsNoDesignerLibrary();
    void everyExportedWidgetIsOwned();
    void applicationTableKeepsItsFont();
    void createWidgets_data();
    void createWidgets();
    void extraIcons_data();
    void extraIcons();
    void uiLoaderBuildsEveryControl();
    void deletedCollectionIsRecreated();
};

// Fills the members the other tests use. If a check fails here, Qt Test runs none of the test
// functions, so they need not test these members again.
void TestPlugin::initTestCase()
{
    QVERIFY2(loader.load(), qPrintable(loader.errorString()));
    QObject *instance = loader.instance();
    QVERIFY(instance);
    QCOMPARE(instance->metaObject()->className(), "ZebPlugin");
    collection = qobject_cast<QDesignerCustomWidgetCollectionInterface *>(instance);
    QVERIFY(collection);
    // Casting to an interface relies on this identifier string, so it is asked for by its text as
    // well as through the cast above.
    QVERIFY(instance->qt_metacast("org.qt-project.Qt.QDesignerCustomWidgetCollectionInterface"));
    plugins = collection->customWidgets();

    // The metadata is what Qt reads to decide whether a library is a plugin of the wanted kind, so
    // its identifier has to agree with the interface the instance really has.
    const QJsonObject meta = loader.metaData();
    QCOMPARE(meta.value(QStringLiteral("IID")).toString(),
             QStringLiteral("org.qt-project.Qt.QDesignerCustomWidgetCollectionInterface"));
    QCOMPARE(meta.value(QStringLiteral("className")).toString(), QStringLiteral("ZebPlugin"));
}

// Reads the block byte by byte instead of through QPluginLoader, so a wrong layout shows up at its
// exact offset. After the marker and version bytes comes a CBOR map, which starts at byte 16.
void TestPlugin::metadataBlock()
{
    QLibrary library(QStringLiteral(ZEB_LIBRARY_FILE));
    auto query = reinterpret_cast<MetaDataFunction>(library.resolve("qt_plugin_query_metadata"));
    QVERIFY(query);
    // Unsigned bytes keep values such as 0xBF positive when they are widened to int for the
    // comparisons.
    const auto *block = reinterpret_cast<const unsigned char *>(query());

    const QByteArray iid("org.qt-project.Qt.QDesignerCustomWidgetCollectionInterface");
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(block), 12), QByteArray("QTMETADATA !"));
    QCOMPARE(int(block[12]), 0);
    QCOMPARE(int(block[13]), QT_VERSION_MAJOR);
    QCOMPARE(int(block[14]), QT_VERSION_MINOR);
    QCOMPARE(int(block[16]), 0xBF);   // map of indefinite length
    QCOMPARE(int(block[17]), 0x02);   // key 2: the interface identifier
    // In CBOR, 0x78 starts a text string whose length is in the next byte.
    QCOMPARE(int(block[18]), 0x78);
    QCOMPARE(int(block[19]), iid.size());
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(block + 20), iid.size()), iid);
    // The identifier has 58 characters and starts at byte 20, so the next key is at 20 + 58 = 78.
    // A change to the identifier's length moves this offset and all that follow.
    QCOMPARE(int(block[78]), 0x03);   // key 3: the class name
    // A short CBOR text string keeps its length in the type byte: 0x60 + 9 = 0x69 for the nine
    // letters of ZebPlugin. The name fills bytes 80 to 88.
    QCOMPARE(int(block[79]), 0x69);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(block + 80), 9), QByteArray("ZebPlugin"));
    // 0xFF is the CBOR break that closes the map opened at byte 16.
    QCOMPARE(int(block[89]), 0xFF);   // no user metadata follows
}

// Calls the library's entry point directly and compares it with what QPluginLoader returned. Both
// ways must reach the same object.
void TestPlugin::oneInstance()
{
    QLibrary library(QStringLiteral(ZEB_LIBRARY_FILE));
    auto instance = reinterpret_cast<InstanceFunction>(library.resolve("qt_plugin_instance"));
    QVERIFY(instance);
    QObject *first = instance();
    QCOMPARE(instance(), first);
    QCOMPARE(loader.instance(), first);
    // Compares pointers, so customWidgets() has to hand out the same plugin objects again, not
    // equal new ones.
    QCOMPARE(qobject_cast<QDesignerCustomWidgetCollectionInterface *>(first)->customWidgets(), plugins);
}

void TestPlugin::offersEveryControlInOrder()
{
    const int count = int(sizeof(offeredControls) / sizeof(offeredControls[0]));
    // Guards the handwritten list itself, so that a name dropped from it and from the table
    // together is still noticed.
    QCOMPARE(count, 129);
    QCOMPARE(plugins.size(), count);
    for (int i = 0; i < count; ++i) {
        const QString className = QLatin1String(offeredControls[i]);
        QDesignerCustomWidgetInterface *plugin = plugins.at(i);
        QCOMPARE(plugin->name(), className);

        // GaugeArc has no entry of its own, so its first letter is lowered to give gaugeArc;
        // WavePlot has one and gives waveWidget.
        QString objectName = ownObjectNames().value(className);
        if (objectName.isEmpty()) {
            objectName = className.left(1).toLower() + className.mid(1);
        }
        QCOMPARE(plugin->domXml(),
                 QStringLiteral("<widget class=\"%1\" name=\"%2\">\n</widget>\n").arg(className, objectName));
        const bool container = className == QLatin1String("PanelItem") || className == QLatin1String("PanelWidget");
        QCOMPARE(plugin->isContainer(), container);
    }
    // Two fixed positions, counted from zero: ProgressButton follows the 24 gauges, and IPAddress
    // shows that the header name is lowered as a whole, not just in its first letter.
    QCOMPARE(plugins.at(24)->name(), QStringLiteral("ProgressButton"));
    QCOMPARE(plugins.at(119)->includeFile(), QStringLiteral("ipaddress.h"));
}

void TestPlugin::iconTreeHoldsOnlyIcons()
{
    // One icon per control and the four that belong to no control, nothing else.
    QStringList files;
    // Directories are listed as well as files, so a subfolder in the tree would fail the count and
    // the .png check below.
    QDirIterator it(QStringLiteral(":/ico"), QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        files << it.next();
    }
    // 129 controls and 4 others. Adding a control means raising this number along with its icon.
    QCOMPARE(files.size(), 133);
    for (const QString &file : files) {
        QVERIFY2(file.endsWith(QLatin1String(".png")), qPrintable(file));
    }
    // With the total fixed above, finding one icon for each plugin leaves room for exactly the
    // four names that extraIcons() loads.
    for (QDesignerCustomWidgetInterface *plugin : plugins) {
        QVERIFY(files.contains(":/ico/" + plugin->name().toLower() + ".png"));
    }
}

void TestPlugin::controlsDeriveFromTheirQtBase_data()
{
    // Controls built on a Qt widget other than QWidget itself; every other gauge, navigation,
    // progress, ruler, calendar, clock and drawing control derives from QWidget directly.
    const QHash<QString, QString> bases{
        {QStringLiteral("NavButton"), QStringLiteral("QPushButton")},
        {QStringLiteral("NavLabel"), QStringLiteral("QLabel")},
        {QStringLiteral("NavListView"), QStringLiteral("QListView")},
        {QStringLiteral("XListWidget"), QStringLiteral("QListWidget")},
        {QStringLiteral("XListWidgetVS"), QStringLiteral("QListWidget")},
        {QStringLiteral("XListWidgetVT"), QStringLiteral("QListWidget")},
        {QStringLiteral("SliderTip"), QStringLiteral("QSlider")},
        {QStringLiteral("XSlider"), QStringLiteral("QSlider")},
        {QStringLiteral("XProgressBar"), QStringLiteral("QProgressBar")},
        {QStringLiteral("TimeAxis"), QStringLiteral("QScrollArea")},
        {QStringLiteral("LcdDateTime"), QStringLiteral("QLCDNumber")},
        {QStringLiteral("DeviceSizeTable"), QStringLiteral("QTableWidget")},
        {QStringLiteral("CpuMemoryLabel"), QStringLiteral("QLabel")},
    };
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("base");
    // The first 117 controls and the lists and bars at the end, less the colour, picture and
    // utility controls whose bases their own families' tests hold.
    const QStringList ownFamilies{"Color", "Ads", "Animation", "ButtonDefence", "ImageAnimation",
                                  "ImagePilot", "ImagePower", "ImageSwitch", "ImageView", "Battery",
                                  "Light", "SwitchButton", "TiledBg", "ComboBox", "LcdNumber", "Led",
                                  "TextMove", "VerifiedCode", "IconEditor", "IPAddress", "SelectWidget",
                                  "Video"};
    // Rows come from the handwritten list and carry its index, which is later used on the plugin
    // list. That holds because offersEveryControlInOrder() requires both to have the same order.
    const int count = int(sizeof(offeredControls) / sizeof(offeredControls[0]));
    for (int i = 0; i < count; ++i) {
        const QString name = QLatin1String(offeredControls[i]);
        // Names are matched by prefix: "Light" leaves out LightButton and LightPoint, while
        // ImageCalendar and ImageClock stay in, since the Image prefixes are spelled out further.
        // A new control whose name begins with one of these prefixes is skipped here without
        // notice.
        const bool own = std::any_of(ownFamilies.begin(), ownFamilies.end(),
                                     [&name](const QString &prefix) { return name.startsWith(prefix); });
        if (!own) {
            // A class missing from the map is expected to derive from QWidget, so a new control
            // with another base needs an entry there.
            QTest::newRow(offeredControls[i]) << i << bases.value(name, QStringLiteral("QWidget"));
        }
    }
}

void TestPlugin::controlsDeriveFromTheirQtBase()
{
    QFETCH(int, index);
    QFETCH(QString, base);
    QWidget parent;
    QWidget *control = plugins.at(index)->createWidget(&parent);
    QCOMPARE(control->parentWidget(), &parent);
    // Looks one step up only, so a class with its own meta-object slipped in between the control
    // and its Qt base makes the row fail.
    QCOMPARE(QString::fromLatin1(control->metaObject()->superClass()->className()), base);
}

// Holds the loaded collection against the table it was built from, where
// offersEveryControlInOrder() uses the handwritten list. A control added to only one of the two
// fails one of these tests.
void TestPlugin::pluginsInTableOrder()
{
    const QVector<Row> rows = tableRows();
    QVERIFY(!rows.isEmpty());
    QCOMPARE(rows.first().className, QStringLiteral("GaugeArc"));
    QCOMPARE(plugins.size(), rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        QCOMPARE(plugins.at(i)->name(), rows.at(i).className);
        // Each plugin is a QObject of its own class, a child of the collection.
        auto *object = dynamic_cast<QObject *>(plugins.at(i));
        // The Designer interface is not a QObject, so the cast above has to cross to the other
        // base of the plugin class; it gives null if that base is missing.
        QVERIFY(object);
        QCOMPARE(QString::fromLatin1(object->metaObject()->className()), rows.at(i).className + "Plugin");
        // This parent link is what makes the plugins go when the collection is deleted, as
        // deletedCollectionIsRecreated() relies on.
        QCOMPARE(object->parent(), loader.instance());
        QVERIFY(object->qt_metacast("org.qt-project.QDesignerCustomWidgetInterface"));
    }

    int containers = 0;
    for (const Row &row : rows) {
        containers += row.container ? 1 : 0;
    }
    QCOMPARE(containers, 2);
}

// One row per table entry, tagged with the class name so that a failure names its control.
// createWidgets_data() reuses these rows, so changing a column here affects both tests.
void TestPlugin::pluginDescriptions_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<bool>("container");
    const QVector<Row> rows = tableRows();
    for (int i = 0; i < rows.size(); ++i) {
        QTest::newRow(qPrintable(rows.at(i).className))
            << i << rows.at(i).className << rows.at(i).objectName << rows.at(i).container;
    }
}

// Checks every text and flag that Designer reads from a plugin. The header and the icon both take
// the class name in lower case, so GaugeArc has gaugearc.h and gaugearc.png.
void TestPlugin::pluginDescriptions()
{
    QFETCH(int, index);
    QFETCH(QString, className);
    QFETCH(QString, objectName);
    QFETCH(bool, container);

    QDesignerCustomWidgetInterface *plugin = plugins.at(index);
    const QString lower = className.toLower();
    QCOMPARE(plugin->name(), className);
    QCOMPARE(plugin->group(), QStringLiteral("Zeb Widgets"));
    QCOMPARE(plugin->includeFile(), lower + ".h");
    QCOMPARE(plugin->isContainer(), container);
    // Empty texts are the expected answer here; giving a control a tool tip or a code template
    // means changing these checks.
    QCOMPARE(plugin->toolTip(), QString());
    QCOMPARE(plugin->whatsThis(), QString());
    QCOMPARE(plugin->codeTemplate(), QString());
    QCOMPARE(plugin->domXml(),
             QStringLiteral("<widget class=\"%1\" name=\"%2\">\n</widget>\n").arg(className, objectName));

    // The icon: a real picture of the stated size, not a blank square.
    QVERIFY(!plugin->icon().isNull());
    // An icon made from a file name can be non-null even if the file cannot be read, so the
    // picture is also loaded directly. That gives its true size as well, untouched by any scaling
    // in QIcon.
    const QImage icon(":/ico/" + lower + ".png");
    QVERIFY2(!icon.isNull(), qPrintable(":/ico/" + lower + ".png is missing"));
    QCOMPARE(icon.size(), expectedIconSize(lower));
    QVERIFY2(!isBlank(icon.convertToFormat(QImage::Format_ARGB32)), qPrintable(lower + ".png is blank"));
    QVERIFY(!plugin->icon().pixmap(32, 32).isNull());
}

// Needs plugins that have never been initialized and leaves them all initialized, so a test that
// initializes them cannot come before it. The null argument means that initialize() has to work
// without a form editor.
void TestPlugin::initializeOnce()
{
    for (QDesignerCustomWidgetInterface *plugin : plugins) {
        QVERIFY(!plugin->isInitialized());
        plugin->initialize(nullptr);
        QVERIFY(plugin->isInitialized());
        plugin->initialize(nullptr);
        QVERIFY(plugin->isInitialized());
    }
}

// The plugin follows Designer's forms, yet applications link the same library: it may name
// nothing that only Designer's own libraries hold, neither a library it needs nor a symbol it
// leaves to be found (ldd -r resolves every symbol as the dynamic linker would).
// What the library brings to a new application font is its own, known by its classes: the
// controls of the collection and the other widget classes listed by hand in ownclasses.cpp.
// Every widget class the library exports is one of them or derives from one, and the hand
// list names exported widget classes the collection does not offer, nothing else.
void TestPlugin::everyExportedWidgetIsOwned()
{
    // Lists the library's defined dynamic symbols, which are the ones an application can link to.
    // The test needs the nm tool on the search path.
    QProcess nm;
    nm.start(QStringLiteral("nm"), {QStringLiteral("-D"), QStringLiteral("--defined-only"), QStringLiteral(ZEB_LIBRARY_FILE)});
    QVERIFY2(nm.waitForFinished(60000), qPrintable(nm.errorString()));
    QCOMPARE(nm.exitCode(), 0);
    QLibrary library(QStringLiteral(ZEB_LIBRARY_FILE));
    QVERIFY2(library.load(), qPrintable(library.errorString()));

    // The meta-object of every exported class at namespace scope: _ZN<length><name>16staticMetaObjectE.
    const QRegularExpression metaObject(QStringLiteral("^_ZN(\\d+)(\\w+)16staticMetaObjectE$"));
    // Keyed by class name, with the meta-object found inside the loaded library as value. Exported
    // classes that are not widgets never get in.
    QHash<QString, const QMetaObject *> widgets;
    for (const QByteArray &line : nm.readAllStandardOutput().split('\n')) {
        // The symbol is the last column of the line. On the empty last line lastIndexOf() gives
        // -1, so the whole empty line is taken and does not match.
        const QByteArray symbol = line.mid(line.lastIndexOf(' ') + 1);
        const QRegularExpressionMatch match = metaObject.match(QString::fromLatin1(symbol));
        // The length must fit the name: _ZN8GaugeArc16staticMetaObjectE has 8 and eight letters. A
        // nested name such as _ZN3Foo3Bar16staticMetaObjectE also matches the pattern, but with 3
        // and "Foo3Bar", seven characters, and is passed over.
        if (!match.hasMatch() || match.captured(1).toInt() != match.captured(2).size()) {
            continue;
        }
        const auto *meta = reinterpret_cast<const QMetaObject *>(library.resolve(symbol.constData()));
        QVERIFY2(meta, symbol.constData());
        if (meta->inherits(&QWidget::staticMetaObject)) {
            widgets.insert(match.captured(2), meta);
        }
    }
    // Shows that the symbol search works at all; with an empty result the first loop below would
    // have nothing to object to.
    QVERIFY(widgets.contains(QStringLiteral("GaugeArc")));

    QFile source(QStringLiteral(ZEB_OWN_CLASSES_SOURCE));
    QVERIFY(source.open(QIODevice::ReadOnly));
    QSet<QString> listed;
    // The list is read as source text, so an entry counts only when it is written exactly as
    // ZEB_OWN_CLASS(Name); with no spaces inside.
    QRegularExpressionMatchIterator own = QRegularExpression(QStringLiteral("\\bZEB_OWN_CLASS\\((\\w+)\\);")).globalMatch(
        QString::fromUtf8(source.readAll()));
    while (own.hasNext()) {
        listed.insert(own.next().captured(1));
    }
    QSet<QString> offered;
    for (QDesignerCustomWidgetInterface *plugin : qAsConst(plugins)) {
        offered.insert(plugin->name());
    }

    // Faults are gathered and reported together, so one run shows every class to add or remove.
    QStringList wrong;
    for (auto it = widgets.cbegin(); it != widgets.cend(); ++it) {
        bool owned = false;
        // Climbs from the class itself through its bases and stops at the first one offered or
        // listed. A widget derived from an offered control therefore needs no entry of its own.
        for (const QMetaObject *m = it.value(); m && !owned; m = m->superClass()) {
            owned = offered.contains(QLatin1String(m->className())) || listed.contains(QLatin1String(m->className()));
        }
        if (!owned) {
            wrong << it.key() + QStringLiteral(" is exported and not listed");
        }
    }
    for (const QString &name : qAsConst(listed)) {
        // The opposite direction: an entry is wrong if no such widget is exported, or if the
        // collection already offers it.
        if (!widgets.contains(name) || offered.contains(name)) {
            wrong << name + QStringLiteral(" is listed but is not an exported widget class the collection leaves out");
        }
    }
    // Hash order can differ between runs; sorting keeps the report stable.
    wrong.sort();
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("\n  "))));
}

// An application's own table with a style sheet, beside a control of the library, stays at
// the font Qt leaves it at when the application's font changes: the library brings only its
// own widgets to the new font, and a table of Qt's class is not one of them.
void TestPlugin::applicationTableKeepsItsFont()
{
    QWidget window;
    // Destroyed before the window, being declared after it, so it leaves its parent first and is
    // not deleted twice. The table has no such holder and goes with the window.
    std::unique_ptr<QWidget> control(plugins.first()->createWidget(&window));
    auto *table = new QTableWidget(2, 2, &window);
    table->setStyleSheet(QStringLiteral("QTableWidget { background: white; }"));
    window.show();
    QCoreApplication::processEvents();
    // Read only after the window is shown and events have run, so that the style sheet has been
    // applied and cannot be mistaken for an effect of the font change.
    const QFont before = table->font();
    const QFont application = QApplication::font();
    QFont larger = application;
    larger.setPointSize(application.pointSize() + 7);
    QApplication::setFont(larger);
    QCoreApplication::processEvents();
    const QFont after = table->font();
    // The old font returns before the comparison, because a failed QCOMPARE leaves the function at
    // once and would pass the larger font on to the tests after this one.
    QApplication::setFont(application);
    QCOMPARE(after.pointSize(), before.pointSize());
}

// Searches the text of ldd's report, which holds both library names and unresolved symbols.
// Mangled symbols keep class names readable, so a plain substring finds them.
void TestPlugin::needsNoDesignerLibrary()
{
    QProcess ldd;
    ldd.start(QStringLiteral("ldd"), {QStringLiteral("-r"), QStringLiteral(ZEB_LIBRARY_FILE)});
    QVERIFY2(ldd.waitForFinished(60000), qPrintable(ldd.errorString()));
    // Both streams are joined, so it makes no difference which of them ldd uses for unresolved
    // symbols.
    const QByteArray report = ldd.readAllStandardOutput() + ldd.readAllStandardError();
    QCOMPARE(ldd.exitCode(), 0);
    // The library does need Qt Widgets, so its absence would mean that the report is not a real
    // listing and the search below proves nothing.
    QVERIFY2(report.contains("libQt5Widgets"), report.constData());
    for (const QByteArray &line : report.split('\n')) {
        for (const char *designer : {"Designer", "QExtension", "QAbstractExtension", "QAbstractFormBuilder"}) {
            QVERIFY2(!line.contains(designer), line.constData());
        }
    }
}

void TestPlugin::createWidgets_data()
{
    pluginDescriptions_data();
}

void TestPlugin::createWidgets()
{
    QFETCH(int, index);
    QFETCH(QString, className);
    QDesignerCustomWidgetInterface *plugin = plugins.at(index);

    QWidget form;
    form.resize(640, 480);
    // Two controls from one plugin, to show that each call makes a new widget. QPointer turns null
    // if a control is destroyed unexpectedly.
    QPointer<QWidget> first = plugin->createWidget(&form);
    QPointer<QWidget> second = plugin->createWidget(&form);
    QVERIFY(first && second && first != second);
    QCOMPARE(QString::fromLatin1(first->metaObject()->className()), className);
    QCOMPARE(first->parentWidget(), &form);
    QCOMPARE(second->parentWidget(), &form);

    // Shown, painted at a few sizes, destroyed: nothing may fault on the way.
    form.show();
    first->show();
    // A widget without a size hint reports -1 by -1, which expandedTo() raises to 1 by 1, so
    // grab() has at least one pixel to paint. The narrow, tall size and the single pixel test
    // drawing code that divides by or subtracts from the width or height.
    for (const QSize &size : {first->sizeHint().expandedTo(QSize(1, 1)), QSize(200, 200), QSize(37, 311), QSize(1, 1)}) {
        first->resize(size);
        QVERIFY(!first->grab().isNull());
    }
    QCoreApplication::processEvents();

    // Without a parent the caller owns the control, hence the unique_ptr.
    std::unique_ptr<QWidget> orphan(plugin->createWidget(nullptr));
    QVERIFY(orphan);
    QCOMPARE(orphan->parentWidget(), nullptr);
    orphan->resize(120, 80);
    QVERIFY(!orphan->grab().isNull());
    orphan.reset();

    // One control is deleted on its own while its parent lives; the other goes with the form at
    // the end of the function. Both ways of destruction are covered.
    delete second.data();
    form.hide();
    QCoreApplication::processEvents();
}

// The names of the four icons that iconTreeHoldsOnlyIcons() counts beyond one per control.
void TestPlugin::extraIcons_data()
{
    QTest::addColumn<QString>("path");
    for (const char *name : {"flowlayout", "qrcode", "scanradar", "screenwidget"}) {
        QTest::newRow(name) << QStringLiteral(":/ico/%1.png").arg(QLatin1String(name));
    }
}

void TestPlugin::extraIcons()
{
    // Icons of the tree that no plugin uses still load.
    QFETCH(QString, path);
    const QImage icon(path);
    QCOMPARE(icon.size(), QSize(32, 32));
    QVERIFY(!isBlank(icon.convertToFormat(QImage::Format_ARGB32)));
}

void TestPlugin::uiLoaderBuildsEveryControl()
{
    // Only our plugin on the path: no other installed Designer plugin, and no installed copy
    // of the library beside the one under test.
    const QSet<QString> libraries = ZebTest::mappedFiles(QStringLiteral("libzebwidgets"));
    // The canonical path is used because the set is expected to hold real paths, with symbolic
    // links resolved.
    QVERIFY(libraries.contains(QFileInfo(QStringLiteral(ZEB_LIBRARY_FILE)).canonicalFilePath()));
    const std::unique_ptr<QUiLoader> loader = ZebTest::buildTreeUiLoader(QStringLiteral(ZEB_PLUGIN_ROOT));
    QUiLoader &uiLoader = *loader;
    const QStringList available = uiLoader.availableWidgets();
    // Listing the widgets must not bring in another copy of the library: the set of mapped files
    // has to be the same as before.
    QCOMPARE(ZebTest::mappedFiles(QStringLiteral("libzebwidgets")), libraries);

    // Puts the XML of every plugin side by side in one form, so a fragment that is not well formed
    // or a class the loader cannot build shows up here.
    QString form = QStringLiteral("<ui version=\"4.0\"><widget class=\"QWidget\" name=\"form\">");
    for (QDesignerCustomWidgetInterface *plugin : plugins) {
        QVERIFY2(available.contains(plugin->name()), qPrintable(plugin->name()));
        form += plugin->domXml();
    }
    form += QStringLiteral("</widget></ui>");

    QByteArray xml = form.toUtf8();
    QBuffer buffer(&xml);
    std::unique_ptr<QWidget> widget(uiLoader.load(&buffer));
    QVERIFY2(widget, qPrintable(uiLoader.errorString()));

    for (const Row &row : tableRows()) {
        QWidget *control = widget->findChild<QWidget *>(row.objectName);
        QVERIFY2(control, qPrintable(row.objectName));
        QCOMPARE(QString::fromLatin1(control->metaObject()->className()), row.className);
    }
}

void TestPlugin::deletedCollectionIsRecreated()
{
    QLibrary library(QStringLiteral(ZEB_LIBRARY_FILE));
    auto instance = reinterpret_cast<InstanceFunction>(library.resolve("qt_plugin_instance"));
    QVERIFY(instance);

    QObject *old = instance();
    QWidget parent;
    QPointer<QWidget> control = plugins.first()->createWidget(&parent);
    // Taken before the deletion, since the pointers in the list may not be used afterwards. The
    // QPointer is what shows that the plugin has gone.
    QPointer<QObject> firstPlugin = dynamic_cast<QObject *>(plugins.first());
    delete old;

    // The plugins went with the collection, the control they made did not.
    QVERIFY(firstPlugin.isNull());
    QVERIFY(!control.isNull());

    // Asking again after the deletion must create a complete new collection, and the next call has
    // to return that same one.
    QObject *fresh = instance();
    QVERIFY(fresh);
    auto *freshCollection = qobject_cast<QDesignerCustomWidgetCollectionInterface *>(fresh);
    QVERIFY(freshCollection);
    QCOMPARE(freshCollection->customWidgets().size(), tableRows().size());
    QCOMPARE(instance(), fresh);
    // These pointers belonged to the deleted collection. Any test added after this one would find
    // the list empty and has to fetch it anew.
    plugins.clear();
}

ZEB_TEST(TestPlugin)
#include "tst_plugin.moc"
