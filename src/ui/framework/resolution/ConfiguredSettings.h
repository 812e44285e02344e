#pragma once

#include "host/core/HostLog.h"
#include "ui/framework/resolution/IResolutionDependency.h"
#include "ui/framework/resolution/SizeConfigCollection.h"
#include "ui/framework/resolution/TemplateMap.h"

namespace Quorvane::SveldUi {

/// A component's settings: a fallback, and entries for single screen configurations.
/// `Settings` has a `ScreenConfigName` and a `Read(TemplateMap&)`.
template <class Settings>
class ConfiguredSettings {
public:
    Settings& Current()
    {
        // Only now is the fallback complete: a template sets properties in no fixed order.
        if (std::exchange(_pending, false))
            Guarded([this] { MakeEntries(); });
        return Custom.GetCurrentItem(Fallback);
    }

    /// Takes `({ Landscape: { key: value } })`. Each entry starts as a copy of the fallback.
    void Author(const QVariant& entries)
    {
        _authored = PlainValue(entries).toMap();
        _pending = true;
    }
    QVariant Authored() const { return _authored; }

    Settings Fallback;
    SizeConfigCollection<Settings> Custom;

private:
    void MakeEntries()
    {
        Custom.Items().clear();
        for (const auto& [name, values] : _authored.asKeyValueRange()) {
            Settings& entry = Custom.Items().emplace_back(Fallback);
            entry.ScreenConfigName = name;
            TemplateMap map(values);
            entry.Read(map);
            map.Finish();
        }
    }

    QVariantMap _authored;
    bool _pending = false;
};

}

#define SVELD_PROPERTY_WITH(Type, name, read, write)                                                                   \
    Q_PROPERTY(Type name READ name##ForTemplate WRITE name##FromTemplate)                                              \
    Type name##ForTemplate() const                                                                                     \
    {                                                                                                                  \
        return read;                                                                                                   \
    }                                                                                                                  \
    void name##FromTemplate(const Type& value)                                                                         \
    {                                                                                                                  \
        ::Quorvane::Guarded([&] {                                                                                      \
            write;                                                                                                     \
            if (IsActiveAndEnabled())                                                                                  \
                OnResolutionChanged();                                                                                 \
        });                                                                                                            \
    }

/// Lets templates set a field of a resolution-dependent component, which then applies itself anew.
/// A further argument is an expression that runs with it, such as one that switches the value on.
#define SVELD_PROPERTY(Type, name, field, ...) SVELD_PROPERTY_WITH(Type, name, field, field = value; __VA_ARGS__)
/// The same for a ConfiguredSize or a ConfiguredSettings member.
#define SVELD_CONFIGURED(name, member, ...)                                                                            \
    SVELD_PROPERTY_WITH(QVariant, name, member.Authored(), member.Author(value); __VA_ARGS__)
