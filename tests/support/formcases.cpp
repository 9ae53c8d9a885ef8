#include "formcases.h"

#include <QColor>
#include <QString>

namespace ZebTest {

const QList<FormCase> &formCases()
{
    const QColor picked(12, 140, 200);
    const QColor other(200, 90, 30);
    static const QList<FormCase> cases = {
        // Two ends of a selection.  A form sets the left end before the right one: a left end
        // past the fresh right one takes it along, where refusing it would lose it.
        {"SliderRange: right end, then left end past the old right end", "SliderRange",
         {{"rightValue", 90}, {"leftValue", 70}}, {{"minValue", 0}, {"maxValue", 100}, {"leftValue", 70}, {"rightValue", 90}}, {}},
        {"SliderRange: right end down, then up again", "SliderRange",
         {{"rightValue", 30}, {"rightValue", 80}}, {{"leftValue", 30}, {"rightValue", 80}}, {"leftValue"}},
        {"SliderRange: a range above the default with its selection", "SliderRange",
         {{"minValue", 150}, {"maxValue", 300}, {"leftValue", 200}, {"rightValue", 250}},
         {{"minValue", 150}, {"maxValue", 300}, {"leftValue", 200}, {"rightValue", 250}}, {}},
        {"SliderRange: a range above the default from its maximum, then the right end first", "SliderRange",
         {{"maxValue", 300}, {"minValue", 150}, {"rightValue", 250}, {"leftValue", 200}},
         {{"minValue", 150}, {"maxValue", 300}, {"leftValue", 200}, {"rightValue", 250}}, {}},
        {"SliderSelect: right end, then left end past the old right end", "SliderSelect",
         {{"rightValue", 60}, {"leftValue", 30}},
         {{"minValue", -100}, {"maxValue", 100}, {"leftValue", 30}, {"rightValue", 60}, {"rangeValue", 30}}, {}},
        {"SliderSelect: a width, then a left end past the right one", "SliderSelect",
         {{"rangeValue", 50}, {"leftValue", 70}},
         {{"minValue", -100}, {"maxValue", 100}, {"leftValue", 70}, {"rightValue", 70}, {"rangeValue", 0}}, {}},
        {"SliderSelect: a minimum above the maximum", "SliderSelect", {{"minValue", 150}},
         {{"minValue", 150}, {"maxValue", 151}, {"leftValue", 150}, {"rightValue", 150}, {"rangeValue", 0}}, {"maxValue"}},

        // A form sets the value after the stretch, refusing one outside it: a value a new
        // stretch leaves outside is pulled in.
        {"GaugeRange: a wider stretch, then a value inside it", "GaugeRange",
         {{"leftValue", 10}, {"rightValue", 90}, {"value", 80}}, {{"leftValue", 10}, {"rightValue", 90}, {"value", 80}}, {}},
        {"GaugeRange: a value, then a stretch that leaves it outside", "GaugeRange",
         {{"value", 45}, {"leftValue", 50}, {"rightValue", 70}}, {{"leftValue", 50}, {"rightValue", 70}, {"value", 50}}, {}},
        {"GaugeRange: a right end, then a left end past the old right end", "GaugeRange",
         {{"rightValue", 90}, {"leftValue", 70}},
         {{"minValue", 0}, {"maxValue", 100}, {"leftValue", 70}, {"rightValue", 90}, {"value", 70}}, {}},
        {"GaugeRange: a value, then a left end past it", "GaugeRange", {{"value", 55}, {"leftValue", 58}},
         {{"minValue", 0}, {"maxValue", 100}, {"leftValue", 58}, {"rightValue", 60}, {"value", 58}}, {}},
        {"GaugeRange: left end 70, then 45", "GaugeRange", {{"leftValue", 70}, {"leftValue", 45}},
         {{"minValue", 0}, {"maxValue", 100}, {"leftValue", 45}, {"rightValue", 70}, {"value", 70}},
         {"rightValue", "value"}},
        {"GaugeRange: right end 20, left end 0, right end 90", "GaugeRange",
         {{"rightValue", 20}, {"leftValue", 0}, {"rightValue", 90}}, {}, {"value"}},
        {"GaugeRange: a range above the default, then a stretch in it", "GaugeRange",
         {{"maxValue", 300}, {"minValue", 150}, {"rightValue", 250}, {"leftValue", 200}},
         {{"minValue", 150}, {"maxValue", 300}, {"leftValue", 200}, {"rightValue", 250}, {"value", 200}}, {}},

        // A single bound set onto or past the other one pushes it.
        {"GaugeArc: minimum 150, then 120, then a value", "GaugeArc",
         {{"minValue", 150}, {"minValue", 120}, {"value", 240}}, {}, {"maxValue"}},
        {"GaugeArc: minimum 150, then a maximum below it", "GaugeArc", {{"minValue", 150}, {"maxValue", 120}}, {}, {"value"}},
        {"GaugeWeather: a ring's range above the default, then its value", "GaugeWeather",
         {{"outerMaxValue", 300}, {"outerMinValue", 150}, {"outerValue", 200}},
         {{"outerMinValue", 150}, {"outerMaxValue", 300}, {"outerValue", 200}}, {}},

        // A form sets the user value after the range, which refuses one outside it: the range
        // pulls it in.
        {"RulerTemp: a user value, then a range that leaves it outside", "RulerTemp",
         {{"userValue", 30.0}, {"maxValue", 20.0}},
         {{"minValue", 0}, {"maxValue", 20}, {"value", 0}, {"userValue", 20}}, {}},
        {"RulerTemp: maximum 50, then 100", "RulerTemp", {{"maxValue", 50.0}, {"maxValue", 100.0}},
         {{"minValue", 0}, {"maxValue", 100}, {"value", 0}, {"userValue", 50}}, {"userValue"}},
        {"RulerTemp: a minimum above the maximum", "RulerTemp", {{"minValue", 150.0}},
         {{"minValue", 150}, {"maxValue", 151}, {"value", 150}, {"userValue", 150}}, {"maxValue", "value", "userValue"}},

        // A form sets the value after the range and the percent after the value.  A value left
        // outside a new range could come back only through the percent, off in its last bits,
        // and a range of no span gives no percent at all: the range stays one and pulls the
        // value in.
        {"ColorPanelBar: a value, then a range that leaves it outside", "ColorPanelBar",
         {{"value", 100}, {"maxValue", 50}}, {{"maxValue", 50}, {"value", 50}, {"percent", 100}}, {}},
        {"ColorPanelBar: a value, then a maximum below it", "ColorPanelBar", {{"value", 4.0}, {"maxValue", 3.0}},
         {{"minValue", 0}, {"maxValue", 3}, {"value", 3}, {"percent", 100}}, {}},
        {"ColorPanelBar: a minimum onto the maximum", "ColorPanelBar", {{"minValue", 360.0}},
         {{"minValue", 360}, {"maxValue", 361}, {"value", 360}, {"percent", 0}}, {"maxValue"}},
        {"ColorPanelBar: maximum 100, then 360", "ColorPanelBar", {{"maxValue", 100.0}, {"maxValue", 360.0}},
         {{"minValue", 0}, {"maxValue", 360}, {"value", 100}, {"percent", 100.0 * 100 / 360}}, {"value"}},
        {"ColorPanelBar: no automatic height, then a border width", "ColorPanelBar",
         {{"autoHeight", false}, {"borderWidth", 4}}, {{"autoHeight", false}, {"borderWidth", 4}}, {}},

        // A form sets each amount after its bound and refuses one above it: the bound takes it
        // down.
        {"ProgressPlay: a larger whole and loaded part, then a played part", "ProgressPlay",
         {{"valueAll", 300}, {"valueLoad", 200}, {"valuePlay", 150}},
         {{"valueAll", 300}, {"valueLoad", 200}, {"valuePlay", 150}}, {}},
        {"ProgressPlay: a loaded part, then a smaller whole", "ProgressPlay", {{"valueLoad", 80}, {"valueAll", 60}},
         {{"valueAll", 60}, {"valueLoad", 60}, {"valuePlay", 20}}, {}},
        {"ProgressPlay: a played part, then a smaller loaded part", "ProgressPlay",
         {{"valuePlay", 40}, {"valueLoad", 30}}, {{"valueAll", 100}, {"valueLoad", 30}, {"valuePlay", 30}}, {}},
        {"ProgressPlay: whole 10, then 100", "ProgressPlay", {{"valueAll", 10}, {"valueAll", 100}},
         {{"valueAll", 100}, {"valueLoad", 10}, {"valuePlay", 10}}, {"valueLoad", "valuePlay"}},
        {"ProgressWait: a count, then a step", "ProgressWait", {{"maxValue", 20}, {"currentValue", 5}},
         {{"maxValue", 20}, {"currentValue", 5}}, {}},

        // A count is set before the value it bounds; no count is negative.
        {"BarVolume: more cells, then a value above the old count", "BarVolume", {{"step", 20}, {"value", 15}},
         {{"step", 20}, {"value", 15}}, {}},
        {"BarVolume: a negative value, then a negative count", "BarVolume", {{"value", -5}, {"step", -3}},
         {{"step", 10}, {"value", -5}}, {}},
        // The minimum comes first, on a fresh meter whose maximum is still 100: a minimum above it
        // that swapped the two would come back as the old maximum.  The levels come after the
        // range and are clamped into it.
        {"BarVUMeter: a higher maximum, then a minimum above the old maximum", "BarVUMeter",
         {{"maxValue", 300.0}, {"minValue", 150.0}}, {{"minValue", 150}, {"maxValue", 300}, {"leftValue", 150}}, {}},
        {"BarVUMeter: a minimum above the maximum", "BarVUMeter", {{"minValue", 150.0}},
         {{"minValue", 150}, {"maxValue", 150}, {"leftValue", 150}}, {"maxValue"}},
        {"BarVUMeter: a level, then a maximum below it", "BarVUMeter", {{"leftValue", 50.0}, {"maxValue", 30.0}},
         {{"minValue", 0}, {"maxValue", 30}, {"leftValue", 30}}, {}},

        // A property that presets others, then one of those chosen after it.
        {"GaugeCloud: a style, then a text colour", "GaugeCloud", {{"cloudStyle", 2}, {"textColor", picked}},
         {{"cloudStyle", 2}, {"textColor", picked}}, {}},
        {"AdsWidget2: an indicator style, then a minimum width", "AdsWidget2", {{"navStyle", 2}, {"minWidth", 12}},
         {{"navStyle", 2}, {"minWidth", 12}}, {}},
        {"ButtonGroup: a base colour, then a line colour", "ButtonGroup", {{"baseColor", other}, {"lineColor", picked}},
         {{"baseColor", other}, {"lineColor", picked}}, {}},
        {"ButtonGroup: other texts, then an index", "ButtonGroup",
         {{"texts", QStringLiteral("甲;乙;丙;丁")}, {"index", 2}}, {{"texts", QStringLiteral("甲;乙;丙;丁")}, {"index", 2}}, {}},
        {"GaugePercent: a base colour, then a text colour", "GaugePercent",
         {{"baseColor", other}, {"textColor", picked}}, {{"baseColor", other}, {"textColor", picked}}, {}},
        {"MagicFish: a base colour, then a tail colour", "MagicFish", {{"baseColor", other}, {"tailColor", picked}},
         {{"tailColor", picked}}, {}},
        {"NavBar: flat, then an end colour", "NavBar", {{"flat", true}, {"barColorEnd", picked}},
         {{"flat", true}, {"barColorEnd", picked}}, {}},
        // Turning flat on gives the end colour the start colour: the form holds that moved colour.
        {"NavBar: a start colour, then flat", "NavBar", {{"barColorStart", picked}, {"flat", true}},
         {{"flat", true}, {"barColorStart", picked}, {"barColorEnd", picked}}, {"barColorEnd"}},
        {"NavBar: an item, then the items in another order", "NavBar",
         {{"currentIndex", 3}, {"items", QStringLiteral("视频预览|警情查询|防区管理|系统设置|主界面")}},
         {{"currentIndex", 3}, {"currentItem", QStringLiteral("系统设置")}}, {}},
        {"NavBar: the second of two equal texts", "NavBar", {{"items", QStringLiteral("甲|乙|甲")}, {"currentIndex", 2}},
         {{"currentIndex", 2}, {"currentItem", QStringLiteral("甲")}}, {}},
    };
    return cases;
}

} // namespace ZebTest
