/*
 * Faults are plain values: a factory sets what happens, and each modifier returns a changed copy.
 * One base fault can thus be refined in several ways without the variants affecting each other.
 */
#include "devtools/https/Fault.h"

#include "host/core/Exception.h"

namespace Quorvane::Veltaro::Server {

namespace {

template <class T>
Fault With(Fault fault, T Fault::*member, const T& value)
{
    fault.*member = value;
    return fault;
}

}

Fault Fault::Fail(int status, const QByteArray& body, const QString& contentType)
{
    return {.reply = Reply{status, body, contentType}};
}

Fault Fault::Reset()
{
    // Drop is Fail(0) and so has a reply, which makes the access below valid.
    Fault fault = Drop();
    fault.reply->resets = true;
    return fault;
}

Fault Fault::Delay(std::chrono::milliseconds delay)
{
    // Without a reply the request is still handled normally once the wait is over.
    return {.delay = delay};
}

Fault Fault::On(const QString& pattern) const
{
    return With(*this, &Fault::route, pattern);
}

Fault Fault::Carrying(const QString& pattern) const
{
    return With(*this, &Fault::body, pattern);
}

Fault Fault::Times(int count) const
{
    return With(*this, &Fault::times, count);
}

Fault Fault::ByChance(double probability, unsigned randomSeed) const
{
    // The same seed gives the same sequence of draws, so a run can be repeated.
    return With(With(*this, &Fault::chance, probability), &Fault::seed, randomSeed);
}

Fault Fault::AfterHandling() const
{
    return With(*this, &Fault::afterHandling, true);
}

Fault Fault::WithHeader(const QString& name, const QString& value) const
{
    if (!reply)
        throw InvalidOperationException("Only a fault that replies has headers.");
    Fault fault = *this;
    fault.reply->headers.emplace_back(name, value);
    return fault;
}

}
