#include "heapbytes.h"

// A sanitizer that brings its own allocator (address, thread, memory) counts its blocks
// itself, and must keep its own malloc: GCC says so with __SANITIZE_*__, Clang with
// __has_feature.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define ZEB_SANITIZER_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define ZEB_SANITIZER_ALLOCATOR 1
#endif
#endif

#if defined(ZEB_SANITIZER_ALLOCATOR)

// The sanitizer's count of the bytes allocated and not yet freed.
extern "C" size_t __sanitizer_get_current_allocated_bytes();

qint64 ZebTest::heapBytes()
{
    return qint64(__sanitizer_get_current_allocated_bytes());
}

#else

#include <malloc.h>

#include <atomic>
#include <cerrno>
#include <cstddef>

// The C library's allocator, under the names it keeps for a program that puts its own
// functions in front of it.  Defined here, in the program, malloc and the others replace the
// library's for every library the program loads (Qt's operator new included); the C library
// supports this as long as all of them are replaced together.  They only count: each block's
// usable size is added when it is handed out and taken off when it is freed, so the count is
// what the blocks hold, a few bytes above what was asked for (the sanitizer counts what was
// asked for).  Only the test programs that link zebtest_heapbytes have them.
extern "C" {
void *__libc_malloc(size_t size);
void __libc_free(void *block);
void *__libc_calloc(size_t count, size_t size);
void *__libc_realloc(void *block, size_t size);
void *__libc_memalign(size_t alignment, size_t size);
void *__libc_valloc(size_t size);
void *__libc_pvalloc(size_t size);
}

namespace {

std::atomic<qint64> liveBytes{0};

void *counted(void *block)
{
    if (block) {
        liveBytes.fetch_add(qint64(malloc_usable_size(block)), std::memory_order_relaxed);
    }
    return block;
}

} // namespace

extern "C" {

void *malloc(size_t size) noexcept
{
    return counted(__libc_malloc(size));
}

void free(void *block) noexcept
{
    if (block) {
        liveBytes.fetch_sub(qint64(malloc_usable_size(block)), std::memory_order_relaxed);
    }
    __libc_free(block);
}

void *calloc(size_t count, size_t size) noexcept
{
    return counted(__libc_calloc(count, size));
}

void *realloc(void *block, size_t size) noexcept
{
    const qint64 before = block ? qint64(malloc_usable_size(block)) : 0;
    void *moved = __libc_realloc(block, size);
    if (moved) {
        liveBytes.fetch_add(qint64(malloc_usable_size(moved)) - before, std::memory_order_relaxed);
    } else if (size == 0) {
        // A size of 0 frees the block; any other failure leaves it as it was.
        liveBytes.fetch_sub(before, std::memory_order_relaxed);
    }
    return moved;
}

void *reallocarray(void *block, size_t count, size_t size) noexcept
{
    size_t total = 0;
    if (__builtin_mul_overflow(count, size, &total)) {
        errno = ENOMEM;
        return nullptr;
    }
    return realloc(block, total);
}

void *memalign(size_t alignment, size_t size) noexcept
{
    return counted(__libc_memalign(alignment, size));
}

void *aligned_alloc(size_t alignment, size_t size) noexcept
{
    return counted(__libc_memalign(alignment, size));
}

int posix_memalign(void **result, size_t alignment, size_t size) noexcept
{
    if (alignment % sizeof(void *) != 0 || (alignment & (alignment - 1)) != 0) {
        return EINVAL;
    }
    void *block = __libc_memalign(alignment, size);
    if (!block) {
        return ENOMEM;
    }
    *result = counted(block);
    return 0;
}

void *valloc(size_t size) noexcept
{
    return counted(__libc_valloc(size));
}

void *pvalloc(size_t size) noexcept
{
    return counted(__libc_pvalloc(size));
}

} // extern "C"

qint64 ZebTest::heapBytes()
{
    return liveBytes.load(std::memory_order_relaxed);
}

#endif
