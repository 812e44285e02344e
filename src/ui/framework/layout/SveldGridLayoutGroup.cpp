/*
 * Recomputes a grid's settings, spacing, padding and cell size when its rectangle or the screen
 * changes. CalculateCellSize() does the work: it copies the current settings onto the base grid,
 * then reads the configured sizes, and fits the cells last.
 */
#include "ui/framework/layout/SveldGridLayoutGroup.h"

namespace Quorvane::SveldUi {

void SveldGridLayoutGroup::Settings::Read(TemplateMap& map)
{
    map.Read("constraint", Constraint);
    map.Read("constraintCount", ConstraintCount);
    map.Read("childAlignment", ChildAlignment);
    map.Read("startAxis", StartAxis);
    map.Read("startCorner", StartCorner);
    map.Read("fit", Fit);
}

// Before the fallback exists only _fit is stored, and CurrentSettings() picks it up later.
// Afterwards the settings must change too, or ApplySettings() would bring the old value back.
void SveldGridLayoutGroup::SetFit(bool fit)
{
    if (std::exchange(_fit, fit) == fit || !HasFallback())
        return;
    CurrentSettings().Fit = fit;
    CalculateCellSize();
}

SveldGridLayoutGroup::Settings& SveldGridLayoutGroup::CurrentSettings()
{
    if (!HasFallback()) {
        // The name marks the fallback as filled. This has to come before Current(), which copies
        // the fallback into the entries.
        _settings.Fallback = {{QStringLiteral("Fallback")}, Constraint(), ConstraintCount(), ChildAlignment(),
            StartAxis(), StartCorner(), _fit};
    }
    return _settings.Current();
}

void SveldGridLayoutGroup::ApplySettings(const Settings& settings)
{
    SetConstraint(settings.Constraint);
    SetConstraintCount(settings.ConstraintCount);
    SetChildAlignment(settings.ChildAlignment);
    SetStartAxis(settings.StartAxis);
    SetStartCorner(settings.StartCorner);
    _fit = settings.Fit;
}

void SveldGridLayoutGroup::CalculateCellSize()
{
    ApplySettings(CurrentSettings());
    SetSpacing(_spacingSizers.Calculate(this));
    SetPadding(_paddingSizers.Calculate(this).ToRectOffset());

    Vector2 cell = _cellSizers.Calculate(this);
    // FittedCellSize() reads the constraint count and the spacing, so both are set by now.
    if (_fit && Constraint() == GridConstraint::FixedColumnCount)
        cell.x = GetCellWidth();
    else if (_fit && Constraint() == GridConstraint::FixedRowCount)
        cell.y = GetCellHeight();
    CellSizer().OverrideLastCalculatedSize(cell);
    SetCellSize(cell);
}

void SveldGridLayoutGroup::OnRectChanged()
{
    GridLayoutGroup::OnRectChanged();
    CalculateCellSize();
}

float SveldGridLayoutGroup::FittedCellSize(int axis) const
{
    const auto count = static_cast<float>(ConstraintCount());
    // With 4 columns, an inner width of 430 and a spacing of 10, a cell gets (430 - 40) / 4 =
    // 97.5. Spacing larger than the room gives 0.
    return std::max((InnerSize(axis) - Spacing()[axis] * count) / count, 0.0f);
}

}
