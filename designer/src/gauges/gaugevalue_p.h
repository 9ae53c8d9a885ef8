#ifndef ZEB_GAUGEVALUE_P_H
#define ZEB_GAUGEVALUE_P_H

#include "motion/animatedvalue.h"

// A pointer gauge's range, set value and drawn value: the animated value every gliding
// control shares, held by each gauge as its `gauge` member.
class GaugeValue : public AnimatedValue
{
public:
    using AnimatedValue::AnimatedValue;
};

// The value getter and setters of a gauge whose range is fixed (see animatedvalue.h).
#define ZEB_GAUGE_VALUE_SETTERS(Class, SignalType) ZEB_ANIMATED_VALUE_SETTERS(Class, gauge, SignalType)

// The range and value accessors and slots of a gauge (see animatedvalue.h).
#define ZEB_GAUGE_VALUE_MEMBERS(Class, SignalType) ZEB_ANIMATED_VALUE_MEMBERS(Class, gauge, SignalType)

// The same without setValue(double), for a gauge whose value setter does more.
#define ZEB_GAUGE_VALUE_ACCESSORS(Class) \
    ZEB_ANIMATED_RANGE_ACCESSORS(Class, gauge) \
    ZEB_ANIMATED_VALUE_ACCESSORS(Class, gauge)

// Both range setters of a gauge whose face shows the range.
#define ZEB_GAUGE_RANGE_MEMBERS(Class) ZEB_ANIMATED_RANGE_MEMBERS(Class, gauge)

// The animation accessors, setters and the timer slot of an animated gauge.
#define ZEB_GAUGE_ANIMATION_MEMBERS(Class) ZEB_ANIMATED_ANIMATION_MEMBERS(Class, gauge)

#endif // ZEB_GAUGEVALUE_P_H
