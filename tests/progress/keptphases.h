#ifndef ZEB_TEST_KEPTPHASES_H
#define ZEB_TEST_KEPTPHASES_H

#include "zebtest.h"

#include <QtTest>

// The water of the percent and water progress keeps what each phase of its waves looks
// like: a control that went through a whole cycle of phases and then had a setting or its
// size changed must draw, frame after frame, as a fresh one at the same phase.
namespace KeptPhases {

inline void addColumns()
{
    QTest::addColumn<ZebTest::Settings>("base");
    QTest::addColumn<ZebTest::Settings>("change");
    QTest::addColumn<QSize>("size");
}

inline void set(QWidget *widget, const ZebTest::Settings &settings)
{
    for (const auto &setting : settings) {
        QVERIFY(widget->setProperty(setting.first.constData(), setting.second));
    }
}

template <typename Control>
void compare()
{
    QFETCH(ZebTest::Settings, base);
    QFETCH(ZebTest::Settings, change);
    QFETCH(QSize, size);

    // Hidden, so that only these renders paint them and move their phases.
    Control kept;
    set(&kept, base);
    const QImage first = ZebTest::render(&kept, 200, 200);
    // The phase starts over after a cycle: the frame that follows it is the first again.
    int frames = 1;
    while (ZebTest::largestDifference(ZebTest::render(&kept, 200, 200), first) != 0) {
        QVERIFY(++frames < 2000);
    }
    // Both are now one frame into a cycle.
    Control fresh;
    set(&fresh, base + change);
    ZebTest::render(&fresh, size);
    set(&kept, change);
    for (int frame = 0; frame < 12; ++frame) {
        QCOMPARE(ZebTest::largestDifference(ZebTest::render(&kept, size), ZebTest::render(&fresh, size)), 0);
    }
}

} // namespace KeptPhases

#endif // ZEB_TEST_KEPTPHASES_H
