#pragma once

#include "foundation/Namespace.h"

namespace Quorvane::Utilities {

/// The place for calls into a platform's native code. None of the platforms we build for needs any.
class NativeBindings { };

}
