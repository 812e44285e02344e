#pragma once

#include <QFlags>

namespace Quorvane::Veltaro {

/// The parts of a moment that a question asks for.
enum class Picker { None = 0, Time = 1, Day = 2, Month = 4, Year = 8 };
using Pickers = QFlags<Picker>;

constexpr Pickers operator|(Picker first, Picker second)
{
    return Pickers(first) | second;
}

}
