#ifndef ZEB_WAVERANGE_P_H
#define ZEB_WAVERANGE_P_H

// The range rule of the bars of this family.
namespace WaveRange {

// Stores a range whose minimum is below its maximum and returns true; a range that is not
// (equal or swapped bounds) is ignored and false returned.  The caller then pulls its value
// into the stored range.
template <typename T>
bool store(T &minValue, T &maxValue, T newMin, T newMax)
{
    if (newMin >= newMax) {
        return false;
    }
    minValue = newMin;
    maxValue = newMax;
    return true;
}

} // namespace WaveRange

#endif // ZEB_WAVERANGE_P_H
