#ifndef ZEB_ENUMVALUE_H
#define ZEB_ENUMVALUE_H

#include "values/assign.h"

#include <QMetaEnum>

// Style sheets ("qproperty-pointerStyle: 7"), .ui files and QObject::setProperty hand an
// enumeration property any int.  Every enumeration of the library has a fixed underlying
// type, so such a value is defined behaviour to hold, and its setter refuses it here.

// Whether `value` is one of the enumerators of `E` (declared with Q_ENUM).
template <typename E>
inline bool isEnumerator(E value)
{
    return QMetaEnum::fromType<E>().valueToKey(int(value)) != nullptr;
}

// The enumeration setter's first half: refuses a non-enumerator, keeping the stored
// value, and otherwise behaves as assignChanged.
template <typename E>
inline bool assignEnumerator(E &field, E value)
{
    return isEnumerator(value) && assignChanged(field, value);
}

#endif // ZEB_ENUMVALUE_H
