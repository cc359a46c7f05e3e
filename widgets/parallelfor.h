#ifndef PARALLELFOR_H
#define PARALLELFOR_H

#include <QAtomicInt>
#include <QSemaphore>
#include <QThreadPool>

#include <algorithm>
#include <memory>

// Runs work(k) once for every k below count, on the calling thread and on
// those threads of the global pool that are free at once, and returns when
// all are done. The calling thread always takes a share, so a busy pool or
// a one-core machine only makes it the one worker. The pieces of work must
// not touch each other's data; the order they run in is not kept.
template <typename Work>
void parallelFor(int count, const Work &work)
{
    if (count <= 0)
        return;
    QAtomicInt next(0);
    const auto run = [&] {
        for (int k = next.fetchAndAddRelaxed(1); k < count; k = next.fetchAndAddRelaxed(1))
            work(k);
    };
    QThreadPool *pool = QThreadPool::globalInstance();
    const int wanted = std::min(count, pool->maxThreadCount()) - 1;
    // Shared, since a helper's release may still be inside the semaphore
    // when this thread has acquired and returned.
    const auto done = std::make_shared<QSemaphore>();
    int helpers = 0;
    for (; helpers < wanted; ++helpers) {
        if (!pool->tryStart([&run, done] {
                run();
                done->release();
            }))
            break;
    }
    run();
    // Releasing and acquiring the semaphore also makes every helper's
    // writes visible here.
    done->acquire(helpers);
}

#endif // PARALLELFOR_H
