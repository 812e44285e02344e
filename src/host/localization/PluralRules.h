#pragma once

#include "host/core/Enum.h"

namespace Quorvane {

VELTARO_ENUM(PluralCategory, Zero, One, Two, Few, Many, Plural)

/// The form that a whole number takes in a language. One that we do not know counts as English does.
PluralCategory PluralCategoryOf(int number, const QString& languageCode);

}
