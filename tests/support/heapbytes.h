#ifndef ZEB_TEST_HEAPBYTES_H
#define ZEB_TEST_HEAPBYTES_H

#include <QtGlobal>

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's count of the bytes allocated and not yet freed.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace ZebTest {

// The bytes the process holds allocated now, for tests of what a control keeps: the
// sanitizer's count when it runs, else the heap's arena and the large blocks mapped on their
// own outside it (as big pictures are).
inline qint64 heapBytes()
{
#if defined(__SANITIZE_ADDRESS__)
    return qint64(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks) + qint64(info.hblkhd);
#endif
}

} // namespace ZebTest

#endif // ZEB_TEST_HEAPBYTES_H
