#ifndef ZEB_TEST_HEAPBYTES_H
#define ZEB_TEST_HEAPBYTES_H

#include <QtGlobal>

namespace ZebTest {

// The bytes of the blocks the process holds allocated now, for tests of what a control keeps:
// the address sanitizer's count when it runs, else the count of this test program's own
// allocation functions (heapbytes.cpp), which stand in front of the C library's and add up the
// blocks they hand out.  Both count what is allocated and not yet freed, and nothing of the
// allocator's own: the C library's statistics count the blocks' headers too, and as in use
// the freed blocks it keeps at hand for the next allocations (some hundred kilobytes after a
// widget tree goes), so a bound that holds under the sanitizer would fail there.
qint64 heapBytes();

} // namespace ZebTest

#endif // ZEB_TEST_HEAPBYTES_H
