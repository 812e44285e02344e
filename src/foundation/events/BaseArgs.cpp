#include "foundation/events/BaseArgs.h"

#include "host/core/TypeName.h"

namespace Quorvane::Utilities {

QString EventArgs::ToString() const
{
    return FullTypeName(typeid(*this));
}

}
