#ifndef ZEB_ASSIGN_H
#define ZEB_ASSIGN_H

// The first half of every setter: stores `value` in `field` unless they are already equal,
// and tells whether anything changed, so the setter returns early or goes on to repaint or
// rebuild what the field feeds.
template <typename T, typename U>
inline bool assignChanged(T &field, const U &value)
{
    if (field == value) {
        return false;
    }
    field = value;
    return true;
}

#endif // ZEB_ASSIGN_H
