// The heap reserved for building the main window: what the window allocates
// meanwhile lands on pages that are mapped already, and once released the
// heap gives its spare top back to the system again.

#include <QtTest>

#include "startupheap.h"

#if defined(__linux__)
#include <malloc.h>
#include <sys/resource.h>
#endif

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr std::size_t kReserve = 16 * 1024 * 1024;
constexpr std::size_t kMiB = 1024 * 1024;

// Allocates and frees a block; held in a volatile, or the compiler drops
// the pair of calls.
void allocateAndFree(std::size_t size)
{
    void *volatile block = std::malloc(size);
    std::free(block);
}

#if defined(__linux__)
long threadFaults()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt;
}
#endif

} // namespace

class TestStartupHeap : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void allocationsFindMappedPages();
    void releaseGivesTheSpareTopBack();

private:
    std::size_t reserved = 0;
};

void TestStartupHeap::initTestCase()
{
    reserved = reserveStartupHeap(kReserve);
    if (reserved == 0)
        QSKIP("No reservation here: no large pages, another C library, or a sanitizer's heap");
    QVERIFY(reserved >= kReserve);
}

void TestStartupHeap::allocationsFindMappedPages()
{
#if defined(__linux__)
    // Blocks the size of what a window builds, written all through, as a
    // form's widgets and their sheets would write them.
    std::vector<void *> blocks;
    const long before = threadFaults();
    for (int i = 0; i < 8; ++i) {
        void *block = std::malloc(kMiB);
        QVERIFY(block);
        std::memset(block, 0x5a, kMiB);
        blocks.push_back(block);
    }
    const long faults = threadFaults() - before;
    for (void *block : blocks)
        std::free(block);
    // Without the reservation this is one fault per 4 kB page: 2048.
    QVERIFY2(faults <= 16, qPrintable(QStringLiteral("%1 page faults").arg(faults)));
#endif
}

void TestStartupHeap::releaseGivesTheSpareTopBack()
{
#if defined(__linux__)
    // While reserved, a block freed back into the top leaves the pad in place.
    allocateAndFree(2 * kMiB);
    QVERIFY2(mallinfo2().keepcost >= kReserve / 2,
             qPrintable(QStringLiteral("%1 bytes kept").arg(mallinfo2().keepcost)));

    releaseStartupHeap();
    allocateAndFree(2 * kMiB);
    QVERIFY2(mallinfo2().keepcost < kMiB,
             qPrintable(QStringLiteral("%1 bytes kept").arg(mallinfo2().keepcost)));
#endif
}

QTEST_APPLESS_MAIN(TestStartupHeap)
#include "tst_startupheap.moc"
