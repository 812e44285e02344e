#pragma once

#include "devtools/server/core/Json.h"

/// The app's nine practice gestures, which the demo also uses as its digit-symbol stimuli.
namespace Quorvane::Veltaro::Server::Symbols {

Json Records();
/// The strokes of one, counted from 1, as an SVG path in a square of 100.
QString SvgPath(int number);

}
