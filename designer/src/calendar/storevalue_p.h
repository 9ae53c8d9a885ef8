#ifndef STOREVALUE_P_H
#define STOREVALUE_P_H

// The first half of every plain setter of the calendar controls: stores `value` in `member`
// and tells whether anything changed, so the setter knows to repaint or restyle.
template <typename T>
inline bool storeValue(T &member, const T &value)
{
    if (member == value) {
        return false;
    }
    member = value;
    return true;
}

#endif // STOREVALUE_P_H
