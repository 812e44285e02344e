#pragma once

#include "ui/framework/layout/SveldLinearLayoutGroup.h"

namespace Quorvane::SveldUi {

/// A row or a column whose direction and other settings can differ by screen configuration.
/// What the group is set to when it is first used becomes its fallback settings.
class SveldAxisAlignedLayoutGroup : public SveldLinearLayoutGroup {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quorvane::LayoutGroup::Axis orientation READ Orientation WRITE SetOrientation)
    SVELD_CONFIGURED(configs, _settings)

public:
    struct Settings : IScreenConfigConnection {
        TextAnchor ChildAlignment{};
        bool ChildForceExpandWidth = false;
        bool ChildForceExpandHeight = false;
        bool ChildControlWidth = false;
        bool ChildControlHeight = false;
        Axis Orientation{};

        void Read(TemplateMap& map);
    };

    SveldAxisAlignedLayoutGroup()
        : SveldLinearLayoutGroup(Axis::Horizontal)
    {
    }

    void SetOrientation(Axis orientation);
    /// For a value that code sets: a row, or else a column.
    Q_INVOKABLE void SetHorizontal(bool horizontal) { SetOrientation(horizontal ? Axis::Horizontal : Axis::Vertical); }

    Settings& CurrentSettings();
    void ApplySettings(const Settings& settings);
    void CalculateCellSize() override;

private:
    bool HasFallback() const { return !_settings.Fallback.ScreenConfigName.isEmpty(); }

    ConfiguredSettings<Settings> _settings;
};

}
