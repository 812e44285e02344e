#pragma once

#include "host/frames/Clock.h"

#include <functional>
#include <type_traits>

namespace Quorvane {

/// Base of objects that a routine can wait on, through a shared pointer.
class WaitObject {
public:
    virtual ~WaitObject() = default;
    virtual bool KeepWaiting() const = 0;
};

/// What a routine waits for. A plain value, which can be waited on any number of times.
struct Wait {
    enum class Kind { NextFrame, EndOfFrame, Seconds, Condition };

    Kind kind = Kind::NextFrame;
    Clock::Duration duration{};
    std::function<bool()> condition;
};

inline Wait NextFrame()
{
    return {};
}

/// After the updates and the layout of this frame.
inline Wait WaitForEndOfFrame()
{
    return {Wait::Kind::EndOfFrame};
}

/// Ends in the first later frame that begins at least that long after the wait did.
inline Wait WaitForSeconds(double seconds)
{
    return {Wait::Kind::Seconds, Clock::FromSeconds(seconds)};
}

/// The condition is tested at once, and then once a frame.
template <class Condition>
Wait WaitUntil(Condition&& condition)
{
    static_assert(std::is_lvalue_reference_v<Condition> || std::is_trivially_destructible_v<Condition>,
        "g++ 12 destroys a lambda written inside a co_await expression twice. Give it a name first.");
    return {Wait::Kind::Condition, {}, std::forward<Condition>(condition)};
}

}
