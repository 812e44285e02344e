#pragma once

#include "host/layout/GridLayoutGroup.h"
#include "ui/framework/sizing/ConfiguredSize.h"

namespace Quorvane::SveldUi {

/// A grid whose sizes follow the screen.
/// What the grid is set to when it is first used becomes its fallback settings.
class SveldGridLayoutGroup : public GridLayoutGroup, public IResolutionDependency {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool fit READ Fit WRITE SetFit)
    SVELD_CONFIGURED(padding, _paddingSizers)
    SVELD_CONFIGURED(cellSize, _cellSizers)
    SVELD_CONFIGURED(spacing, _spacingSizers)
    SVELD_CONFIGURED(configs, _settings)

public:
    struct Settings : IScreenConfigConnection {
        GridConstraint Constraint{};
        int ConstraintCount = 2;
        TextAnchor ChildAlignment{};
        Axis StartAxis{};
        Corner StartCorner{};
        bool Fit = false;

        void Read(TemplateMap& map);
    };

    /// Whether a fixed number of columns or rows shares out the object's width or height.
    bool Fit() const { return _fit; }
    void SetFit(bool fit);

    Settings& CurrentSettings();
    MarginSizeModifier& PaddingSizer() { return _paddingSizers.Current(); }
    Vector2SizeModifier& CellSizer() { return _cellSizers.Current(); }
    Vector2SizeModifier& SpacingSizer() { return _spacingSizers.Current(); }

    /// The fitted sizes. Each cell is charged one spacing, the last one too.
    float GetCellWidth() const { return FittedCellSize(0); }
    float GetCellHeight() const { return FittedCellSize(1); }

    void ApplySettings(const Settings& settings);
    void CalculateCellSize();
    void OnResolutionChanged() override { CalculateCellSize(); }

protected:
    void OnEnable() override { OnRectChanged(); }
    void OnRectChanged() override;

private:
    bool HasFallback() const { return !_settings.Fallback.ScreenConfigName.isEmpty(); }
    float FittedCellSize(int axis) const;

    ConfiguredSettings<Settings> _settings;
    ConfiguredMargin _paddingSizers{{}, {}, {1000, 1000, 1000, 1000}};
    ConfiguredVector2 _cellSizers{{100, 100}, {10, 10}, {300, 300}};
    ConfiguredVector2 _spacingSizers{{}, {}, {300, 300}};
    bool _fit = false;
};

}
