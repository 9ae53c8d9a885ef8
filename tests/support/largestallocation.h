#ifndef ZEB_TEST_LARGESTALLOCATION_H
#define ZEB_TEST_LARGESTALLOCATION_H

// The largest single block that the process allocates while a watch lives, for tests that a
// picture is refused before it is decoded: a decoder that starts asks for the whole picture
// in one block, even when it fails a few rows later and frees it.  Only the address sanitizer
// reports each allocation; elsewhere a watch sees nothing and available() is false.

#include <QtGlobal>

#include <atomic>
#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*mallocHook)(const volatile void *, size_t),
                                                          void (*freeHook)(const volatile void *));
#endif

namespace ZebTest {

class LargestAllocation
{
public:
    LargestAllocation()
    {
        largest().store(0);
        watching().store(available());
    }
    ~LargestAllocation() { watching().store(false); }
    LargestAllocation(const LargestAllocation &) = delete;
    LargestAllocation &operator=(const LargestAllocation &) = delete;

    // Whether allocations can be watched in this build.
    static bool available()
    {
#if defined(__SANITIZE_ADDRESS__)
        static const bool installed = __sanitizer_install_malloc_and_free_hooks(seen, freed) != 0;
        return installed;
#else
        return false;
#endif
    }

    // The largest block allocated since the watch began, in bytes.
    qint64 bytes() const { return qint64(largest().load()); }

private:
    static std::atomic<size_t> &largest()
    {
        static std::atomic<size_t> value{0};
        return value;
    }
    static std::atomic<bool> &watching()
    {
        static std::atomic<bool> value{false};
        return value;
    }
    static void seen(const volatile void *, size_t size)
    {
        if (!watching().load(std::memory_order_relaxed)) {
            return;
        }
        size_t known = largest().load(std::memory_order_relaxed);
        while (size > known && !largest().compare_exchange_weak(known, size)) {
        }
    }
    static void freed(const volatile void *) {}
};

} // namespace ZebTest

#endif // ZEB_TEST_LARGESTALLOCATION_H
