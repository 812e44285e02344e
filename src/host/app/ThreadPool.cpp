#include "host/app/ThreadPool.h"

#include "host/core/HostLog.h"

#include <QThreadPool>

namespace Quorvane::ThreadPool {
namespace {

struct Pool : QThreadPool {
    // Workers mostly wait for the network, so there are more of them than processors.
    Pool() { setMaxThreadCount(std::max(32, QThread::idealThreadCount())); }
};

Pool& Workers()
{
    static Pool pool;
    return pool;
}

}

void Run(Action work)
{
    Workers().start([work = std::move(work)] { Guarded(work); });
}

void Drain()
{
    Workers().waitForDone();
}

bool IsBusy()
{
    return Workers().activeThreadCount() > 0;
}

}
