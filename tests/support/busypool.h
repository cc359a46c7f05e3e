#ifndef BUSYPOOL_H
#define BUSYPOOL_H

#include <QSemaphore>

// Holds every thread of the global pool until it is destroyed, so that
// nothing else can start on the pool meanwhile.
class BusyPool
{
public:
    BusyPool();
    ~BusyPool();
    BusyPool(const BusyPool &) = delete;
    BusyPool &operator=(const BusyPool &) = delete;

private:
    int held = 0;
    QSemaphore started;
    QSemaphore leave;
};

#endif // BUSYPOOL_H
