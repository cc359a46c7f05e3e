// The worker loop the drawing shares out with: every piece runs once, and the
// call returns even when the pool has no thread to spare.

#include <QtTest>

#include <QAtomicInt>
#include <QThreadPool>

#include <memory>
#include <vector>

#include "busypool.h"
#include "parallelfor.h"

class TestParallelFor : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void everyPieceOnce_data();
    void everyPieceOnce();
    void nestedCallsFinish();
    void busyPoolLeavesItToTheCaller();
};

void TestParallelFor::cleanup()
{
    QThreadPool::globalInstance()->setMaxThreadCount(QThread::idealThreadCount());
}

void TestParallelFor::everyPieceOnce_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("threads");
    QTest::newRow("none") << 0 << 4;
    QTest::newRow("one") << 1 << 4;
    QTest::newRow("fewer than threads") << 3 << 8;
    QTest::newRow("many") << 1000 << 4;
    QTest::newRow("pool of one") << 50 << 1;
}

void TestParallelFor::everyPieceOnce()
{
    QFETCH(int, count);
    QFETCH(int, threads);
    QThreadPool::globalInstance()->setMaxThreadCount(threads);
    std::vector<QAtomicInt> runs(static_cast<size_t>(count));
    QAtomicInt outside(0);
    parallelFor(count, [&](int k) {
        if (k >= 0 && k < count)
            runs[size_t(k)].fetchAndAddRelaxed(1);
        else
            outside.fetchAndAddRelaxed(1);
    });
    QCOMPARE(outside.loadRelaxed(), 0);
    for (int k = 0; k < count; ++k)
        QCOMPARE(runs[size_t(k)].loadRelaxed(), 1);
}

void TestParallelFor::nestedCallsFinish()
{
    QThreadPool::globalInstance()->setMaxThreadCount(4);
    QAtomicInt total(0);
    parallelFor(6, [&](int) { parallelFor(20, [&](int k) { total.fetchAndAddRelaxed(k); }); });
    QCOMPARE(total.loadRelaxed(), 6 * (19 * 20 / 2));
}

// Every pool thread is held by other work: the call does all of it on the
// calling thread instead of waiting for one to come free.
void TestParallelFor::busyPoolLeavesItToTheCaller()
{
    QThreadPool *pool = QThreadPool::globalInstance();
    pool->setMaxThreadCount(2);
    auto busy = std::make_unique<BusyPool>();
    const Qt::HANDLE caller = QThread::currentThreadId();
    QAtomicInt elsewhere(0);
    QAtomicInt runs(0);
    parallelFor(10, [&](int) {
        runs.fetchAndAddRelaxed(1);
        if (QThread::currentThreadId() != caller)
            elsewhere.fetchAndAddRelaxed(1);
    });
    busy.reset();
    QCOMPARE(runs.loadRelaxed(), 10);
    QCOMPARE(elsewhere.loadRelaxed(), 0);
}

QTEST_GUILESS_MAIN(TestParallelFor)
#include "tst_parallelfor.moc"
