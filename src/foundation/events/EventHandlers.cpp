#include "foundation/events/EventHandlers.h"

#include "host/values/Format.h"

namespace Quorvane::Utilities::EventHandlers {

void RefusePayload(const EventArgs& args, const std::type_info& expected)
{
    throw ArgumentException(Format("The argument of type '{0}' cannot be cast to expected type '{1}'",
        FullTypeName(typeid(args)), FullTypeName(expected)));
}

}
