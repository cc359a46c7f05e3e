/*
 * The constructor starts one task per global pool thread that releases started and then blocks on
 * leave, and returns only when all have started; the destructor releases leave and waits for the
 * pool to drain.
 */
#include "busypool.h"

#include <QThreadPool>

BusyPool::BusyPool()
{
    QThreadPool *pool = QThreadPool::globalInstance();
    held = pool->maxThreadCount();
    for (int i = 0; i < held; ++i) {
        pool->start([this] {
            started.release();
            leave.acquire();
        });
    }
    started.acquire(held);
}

BusyPool::~BusyPool()
{
    leave.release(held);
    QThreadPool::globalInstance()->waitForDone();
}
