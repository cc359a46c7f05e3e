#include "startupheap.h"

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define MIXER_SANITIZED_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define MIXER_SANITIZED_HEAP 1
#endif
#endif

#if defined(__linux__) && !defined(MIXER_SANITIZED_HEAP)
#include <malloc.h>
#if defined(__GLIBC__) && __GLIBC_PREREQ(2, 33)
#define MIXER_STARTUP_HEAP 1
#endif
#endif

#ifdef MIXER_STARTUP_HEAP
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <sys/mman.h>
#include <unistd.h>

namespace {

// What glibc keeps spare at the heap's top by default.
constexpr int kDefaultTopPad = 128 * 1024;

// Large pages are what makes the reservation pay: mapped ahead in 4 kB
// pages, memory on a virtual machine still costs nearly as much at its first
// touch as the fault that was spared. So nothing is done without them.
bool largePagesOnRequest()
{
    FILE *file = std::fopen("/sys/kernel/mm/transparent_hugepage/enabled", "r");
    if (!file)
        return false;
    char line[128] = {};
    const bool read = std::fgets(line, sizeof line, file) != nullptr;
    std::fclose(file);
    return read && (std::strstr(line, "[always]") || std::strstr(line, "[madvise]"));
}

} // namespace
#endif

std::size_t reserveStartupHeap(std::size_t bytes)
{
#ifdef MIXER_STARTUP_HEAP
    if (bytes == 0 || bytes > std::size_t(INT_MAX) / 2 || !largePagesOnRequest())
        return 0;
    // Setting any of these stops glibc from sliding its mmap threshold up as
    // large blocks are freed. Fix it where a freed block of a few megabytes,
    // a picture the size of a page, would have moved it, so that such blocks
    // keep coming from the heap as they did.
    mallopt(M_MMAP_THRESHOLD, 4 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 8 * 1024 * 1024);
    mallopt(M_TOP_PAD, int(bytes));
    const auto breakBefore = reinterpret_cast<std::uintptr_t>(sbrk(0));
    // A block larger than all free space makes the heap grow by the block
    // and the pad; freed again, it leaves that much spare at the heap's top,
    // and trimming keeps the pad. (Held in a volatile, or the compiler drops
    // the pair of calls.)
    void *volatile block = malloc(mallinfo2().fordblks + 64 * 1024);
    free(block);
    const std::size_t spare = mallinfo2().keepcost;
    const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
    if (spare < bytes || end <= breakBefore) {
        // The heap did not grow at the program break (it could not, or glibc
        // moved it into a mapping), so its top is not known to end there.
        releaseStartupHeap();
        return 0;
    }
    // The top of the main heap ends at the program break.
    const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const std::uintptr_t start = (end - spare + page - 1) & ~(page - 1);
    void *const range = reinterpret_cast<void *>(start);
    const std::size_t length = end - start;
    madvise(range, length, MADV_HUGEPAGE);
    // Mapping it all now costs a few large-page faults in one call; where
    // the kernel cannot, the pages are mapped at first touch as before.
#ifdef MADV_POPULATE_WRITE
    madvise(range, length, MADV_POPULATE_WRITE);
#endif
    return spare;
#else
    (void)bytes;
    return 0;
#endif
}

void releaseStartupHeap()
{
#ifdef MIXER_STARTUP_HEAP
    mallopt(M_TOP_PAD, kDefaultTopPad);
#endif
}
