/*
 * Gives rows and columns a shared base that recalculates padding and spacing when enabled or when
 * the screen changes. The base cannot be created from QML itself; the two classes derived from it
 * can, and they differ only in the axis they hand to the constructor.
 */
#pragma once

#include "host/layout/HorizontalOrVerticalLayoutGroup.h"
#include "ui/framework/sizing/ConfiguredSize.h"

namespace Quorvane::SveldUi {

/// A row or a column whose padding and spacing follow the screen.
class SveldLinearLayoutGroup : public HorizontalOrVerticalLayoutGroup, public IResolutionDependency {
    Q_OBJECT
    QML_ANONYMOUS
    SVELD_CONFIGURED(padding, _paddingSizers)
    SVELD_CONFIGURED(spacing, _spacingSizers)

public:
    using HorizontalOrVerticalLayoutGroup::HorizontalOrVerticalLayoutGroup;

    MarginSizeModifier& PaddingSizer() { return _paddingSizers.Current(); }
    FloatSizeModifier& SpacingSizer() { return _spacingSizers.Current(); }

    // Sets spacing and padding only, as there are no cells here. An override runs on enabling and
    // on resolution changes too, so it should call this one to keep both up to date.
    virtual void CalculateCellSize();
    void OnResolutionChanged() override { CalculateCellSize(); }

protected:
    void OnEnable() override;

private:
    ConfiguredMargin _paddingSizers{{}, {}, {1000, 1000, 1000, 1000}};
    ConfiguredFloat _spacingSizers{0, 0, 300};
};

/// Always a row.
class SveldHorizontalLayoutGroup : public SveldLinearLayoutGroup {
    Q_OBJECT
    QML_ELEMENT

public:
    SveldHorizontalLayoutGroup()
        : SveldLinearLayoutGroup(Axis::Horizontal)
    {
    }
};

/// Always a column.
class SveldVerticalLayoutGroup : public SveldLinearLayoutGroup {
    Q_OBJECT
    QML_ELEMENT

public:
    SveldVerticalLayoutGroup()
        : SveldLinearLayoutGroup(Axis::Vertical)
    {
    }
};

}
