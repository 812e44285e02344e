/*
 * Turns a template value into sizes, bounds and scaling rules, for the fallback sizer and for
 * single screen configurations. Author replaces everything, while AuthorElement changes one
 * dimension and keeps the rest. Both go through AuthorElements, which uses a Writer on the
 * fallback first, then on the entries that exist, and last on the configurations named in the
 * value.
 */
#include "ui/framework/sizing/ConfiguredSize.h"

#include "host/core/Exception.h"
#include "host/values/Format.h"

namespace Quorvane::SveldUi {
namespace {

/// The monitor's asset puts the app's scaling rule into this slot.
constexpr ImpactMode AppRule = ImpactMode::StaticMethod1;
/// Larger than any screen, and still exact as a whole number.
constexpr float NoBound = 100000;

/// "PixelWidth", or { PixelWidth: 1, Dpi: 0.5 }.
auto ReadModifiers(const QVariant& rule)
{
    // A bare name counts as that mode with an impact of 1.
    const QVariantMap impacts = rule.typeId() == QMetaType::QString ? QVariantMap{{rule.toString(), 1}} : rule.toMap();
    std::vector<SizeModifierCollection::SizeModifier> modifiers;
    // The map is sorted by key, so { PixelWidth: 1, Dpi: 0.5 } gives Dpi first, whatever order the
    // template used.
    for (const auto& [name, impact] : impacts.asKeyValueRange()) {
        const auto mode = ParseEnum<ImpactMode>(name);
        if (!mode)
            throw FormatException(Format("A template scales by the unknown mode '{0}'.", name));
        modifiers.push_back({*mode, ReadNumbers(impact, 1)[0]});
    }
    return modifiers;
}

/// Writes what a template gave into `count` numbers of a sizer, from `first` on.
template <class Sizer>
struct Writer {
    Sizer& sizer;
    int first;
    int count;

    /// Returns the entries for single configurations that came with the value.
    QVariantMap Write(const QVariant& value) const
    {
        // Anything but a map is the size alone, with default bounds and rule.
        if (value.typeId() != QMetaType::QVariantMap) {
            WriteSize(value);
            return {};
        }
        TemplateMap map(value);
        // The size must come first, because WriteSize resets the bounds and the rule that the
        // following lines may set. That reset happens even when the map has no size.
        WriteSize(map.Take("size"));
        WriteNumbers(sizer.MinSize, map.Take("min"));
        WriteNumbers(sizer.MaxSize, map.Take("max"));
        WriteRule(map.Take("scaling"), map.Take("exponent"));
        const QVariantMap configs = map.Take("configs").toMap();
        map.Finish();
        return configs;
    }

    void WriteSize(const QVariant& size) const
    {
        WriteNumbers(sizer.OptimizedSize, size);
        for (int index = first; index < first + count; ++index) {
            // A negative size needs room below zero: -20 gets bounds of -100000 and 100000, while
            // 30 gets 0 and 100000.
            Sizer::SetElement(sizer.MinSize, index, Sizer::Element(sizer.OptimizedSize, index) < 0 ? -NoBound : 0);
            Sizer::SetElement(sizer.MaxSize, index, NoBound);
            sizer.GetModifiers()[index].SizeModifiers.assign({{AppRule}});
            sizer.GetModifiers()[index].ExponentialScale = 1;
        }
        sizer.OverrideLastCalculatedSize(sizer.OptimizedSize);
    }

    void WriteNumbers(typename Sizer::Value& target, const QVariant& value) const
    {
        if (!value.isValid())
            return;
        // With first at 1 and a count of 1, a value of 40 changes only element 1. With a count of
        // 2, a lone number fills both elements.
        for (int index = first; const float number : ReadNumbers(value, count))
            Sizer::SetElement(target, index++, number);
    }

    void WriteRule(const QVariant& scaling, const QVariant& exponent) const
    {
        for (int index = 0; index < count; ++index) {
            SizeModifierCollection& rule = sizer.GetModifiers()[first + index];
            // A list gives each dimension its own rule by position, and any other value serves
            // them all. Past the end of a short list the value is invalid, and that dimension
            // keeps the default rule from WriteSize.
            const QVariant own = scaling.typeId() == QMetaType::QVariantList ? scaling.toList().value(index) : scaling;
            if (own.isValid())
                rule.SizeModifiers = ReadModifiers(own);
            // One exponent serves all dimensions; otherwise there must be exactly one for each.
            if (exponent.isValid())
                rule.ExponentialScale = ReadNumbers(exponent, count)[index];
        }
    }
};

}

template <class Sizer>
void ConfiguredSize<Sizer>::Author(const QVariant& value)
{
    // Entries from an earlier value would otherwise survive, even for configurations that the new
    // value does not name.
    Custom.Items().clear();
    AuthorElements(0, Sizer::Dimensions, PlainValue(value));
}

template <class Sizer>
void ConfiguredSize<Sizer>::AuthorElement(int index, const QVariant& value)
{
    // The custom entries stay, since they may hold other dimensions that were authored before.
    AuthorElements(index, 1, PlainValue(value));
}

template <class Sizer>
QVariant ConfiguredSize<Sizer>::Authored() const
{
    QVariantList numbers;
    for (int index = 0; index < Sizer::Dimensions; ++index)
        numbers += Sizer::Element(Fallback.OptimizedSize, index);
    // Sizers of one dimension give a plain number instead of a list. Bounds, rules and
    // configurations are not part of the result.
    return Sizer::Dimensions == 1 ? numbers.front() : numbers;
}

template <class Sizer>
void ConfiguredSize<Sizer>::AuthorElements(int first, int count, const QVariant& value)
{
    // The fallback has to be complete before the loop below copies it into new entries.
    const QVariantMap configs = Writer<Sizer>{Fallback, first, count}.Write(value);
    // This access also marks the collection as unsorted, so the next lookup sorts in whatever is
    // added here.
    auto& entries = Custom.Items();
    for (Sizer& entry : entries)
        Writer<Sizer>{entry, first, count}.Write(value);
    for (const auto& [name, size] : configs.asKeyValueRange()) {
        const auto found = std::ranges::find(entries, name, &Sizer::ScreenConfigName);
        // A new entry starts as a copy of the fallback, so it has sensible values in the
        // dimensions not written now. For { size: 100, configs: { Landscape: 200 } } the fallback
        // holds 100 and the Landscape entry ends with 200.
        Sizer& entry = found != entries.end() ? *found : entries.emplace_back(Fallback);
        entry.ScreenConfigName = name;
        Writer<Sizer>{entry, first, count}.Write(size);
    }
    _isAuthored = true;
}

// The member bodies are visible only here, so a further sizer type needs its own line or its users
// will not link.
template class ConfiguredSize<FloatSizeModifier>;
template class ConfiguredSize<Vector2SizeModifier>;
template class ConfiguredSize<Vector3SizeModifier>;
template class ConfiguredSize<MarginSizeModifier>;

}
