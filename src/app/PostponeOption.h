/*
 * Maps each postpone choice to a fixed time span, from five minutes to one day.
 */
#pragma once

#include "host/core/Enum.h"
#include "host/core/Exception.h"
#include "host/values/TimeSpan.h"

namespace Quorvane::Veltaro {

/// For how long a participant puts off an exercise.
VELTARO_ENUM(PostponeOption, FiveMinutes, OneHour, OneDay)

inline TimeSpan ToTimeSpan(PostponeOption option)
{
    switch (option) {
    case PostponeOption::FiveMinutes:
        return TimeSpan::FromMinutes(5);
    case PostponeOption::OneHour:
        return TimeSpan::FromHours(1);
    case PostponeOption::OneDay:
        return TimeSpan::FromDays(1);
    }
    // Reached only by a value cast from outside the enumerators, since the three cases above
    // return.
    throw ArgumentException("There is no postpone option " + EnumName(option) + ".");
}

}
