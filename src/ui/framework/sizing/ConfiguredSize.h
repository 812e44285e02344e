#pragma once

#include "ui/framework/resolution/ConfiguredSettings.h"
#include "ui/framework/sizing/ScreenDependentSize.h"

namespace Quorvane::SveldUi {

/// A sized property of a component: a fallback, and entries for single screen configurations.
///
///     SVELD_CONFIGURED(spacing, _spacing)
///     ConfiguredFloat _spacing{0, 0, 300};
template <class Sizer>
class ConfiguredSize {
public:
    using Value = typename Sizer::Value;

    ConfiguredSize(Value optimized, Value min, Value max)
        : Fallback(optimized, min, max)
    {
    }

    Sizer& Current() { return Custom.GetCurrentItem(Fallback); }
    const Sizer& Current() const { return Custom.GetCurrentItem(Fallback); }
    Value Calculate(const Component* caller) { return Current().CalculateSize(caller); }

    /// Takes a size as templates write it (docs/templates.md). Unless it says otherwise, it then follows the
    /// app's scaling rule and has no bounds but its sign. Raises FormatException for a malformed one.
    void Author(const QVariant& value);
    /// The same for one of its numbers alone.
    void AuthorElement(int index, const QVariant& value);
    bool IsAuthored() const { return _isAuthored; }
    QVariant Authored() const;

    Sizer Fallback;
    SizeConfigCollection<Sizer> Custom;

private:
    void AuthorElements(int first, int count, const QVariant& value);

    bool _isAuthored = false;
};

using ConfiguredFloat = ConfiguredSize<FloatSizeModifier>;
using ConfiguredVector2 = ConfiguredSize<Vector2SizeModifier>;
using ConfiguredVector3 = ConfiguredSize<Vector3SizeModifier>;
using ConfiguredMargin = ConfiguredSize<MarginSizeModifier>;

}
