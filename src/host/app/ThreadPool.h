#pragma once

#include "host/core/Owner.h"

/// Worker threads for whatever must not hold up a frame.
namespace Quorvane::ThreadPool {

/// It can be called from any thread. An error that leaves `work` is logged.
void Run(Action work);

/// Returns when all work, queued or running, is done. For shutting down; never from a worker.
void Drain();
bool IsBusy();

}
