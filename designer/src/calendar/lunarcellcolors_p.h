#ifndef LUNARCELLCOLORS_P_H
#define LUNARCELLCOLORS_P_H

#include <QColor>
#include <QString>

// The colours of a lunar day cell with their defaults.  The day cell paints with them and
// the month calendar keeps the same set to hand down to its 42 cells, so the defaults and
// the order in which the calendar writes them into its style sheet live here once.
struct LunarCellColors {
    QColor borderColor = QColor(180, 180, 180);
    QColor weekColor = QColor(255, 0, 0);
    QColor superColor = QColor(255, 129, 6);
    QColor lunarColor = QColor(55, 156, 238);

    QColor currentTextColor = QColor(0, 0, 0);
    QColor otherTextColor = QColor(200, 200, 200);
    QColor selectTextColor = QColor(255, 255, 255);
    QColor hoverTextColor = QColor(250, 250, 250);

    QColor currentLunarColor = QColor(150, 150, 150);
    QColor otherLunarColor = QColor(200, 200, 200);
    QColor selectLunarColor = QColor(255, 255, 255);
    QColor hoverLunarColor = QColor(250, 250, 250);

    QColor currentBgColor = QColor(255, 255, 255);
    QColor otherBgColor = QColor(240, 240, 240);
    QColor selectBgColor = QColor(208, 47, 18);
    QColor hoverBgColor = QColor(204, 183, 180);

    // The picture of the image-shaped selection mark.
    static QString defaultBgImage() { return QStringLiteral(":/image/bg_calendar.png"); }

    // Calls fn(property name, colour) for every colour, in declaration order.
    template <typename Fn>
    void forEach(Fn fn) const
    {
        fn("borderColor", borderColor);
        fn("weekColor", weekColor);
        fn("superColor", superColor);
        fn("lunarColor", lunarColor);
        fn("currentTextColor", currentTextColor);
        fn("otherTextColor", otherTextColor);
        fn("selectTextColor", selectTextColor);
        fn("hoverTextColor", hoverTextColor);
        fn("currentLunarColor", currentLunarColor);
        fn("otherLunarColor", otherLunarColor);
        fn("selectLunarColor", selectLunarColor);
        fn("hoverLunarColor", hoverLunarColor);
        fn("currentBgColor", currentBgColor);
        fn("otherBgColor", otherBgColor);
        fn("selectBgColor", selectBgColor);
        fn("hoverBgColor", hoverBgColor);
    }
};

#endif // LUNARCELLCOLORS_P_H
