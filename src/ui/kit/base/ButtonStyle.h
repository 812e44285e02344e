#pragma once

#include <QString>

namespace Quorvane::Veltaro {

enum class ButtonStyle { Main, Secondary, SecondaryDangerous };

/// The id of the style's content template. Raises NotImplementedException for a value that is no style.
QString ButtonTemplateOf(ButtonStyle style);

}
