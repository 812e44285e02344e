#include "rest/client/http/ITransport.h"

#include "rest/client/http/NetworkTransport.h"

#include <mutex>

namespace Quorvane::Veltaro::Api {
namespace {

std::mutex mutex;
std::shared_ptr<ITransport> replacement;

}

std::shared_ptr<ITransport> ITransport::Current()
{
    const std::scoped_lock lock(mutex);
    return replacement ? replacement : NetworkTransport::Instance();
}

void ITransport::Replace(std::shared_ptr<ITransport> transport)
{
    const std::scoped_lock lock(mutex);
    replacement = std::move(transport);
}

}
