/*
 * Settles between two arrangements of a content by trial and measurement. Begin stands it upright
 * for a window size, and later calls of Follow take the measurements and move the trial on.
 * _arrangedFor holds the size that the trial belongs to, so a repeated size does not restart it
 * before Forget.
 */
#include "ui/kit/fitting/UprightOrBeside.h"

#include "ui/kit/base/Globals.h"

namespace Quorvane::Veltaro {

namespace {

/// Rounding leaves a content a fraction of a pixel past its view without cutting anything.
constexpr float UnseenPixels = 0.5f;

}

UprightOrBeside::UprightOrBeside(std::function<bool(bool beside)> arrange)
    : _arrange(std::move(arrange))
{
}

bool UprightOrBeside::Begin(Vector2 window)
{
    if (_arrangedFor == window)
        return false;
    _arrangedFor = window;
    _trial = Trial::Upright;
    return Arrange(false);
}

bool UprightOrBeside::Follow(Vector2 window, float hidden)
{
    // The measure was taken for another window size, so it is dropped.
    if (_arrangedFor != window) {
        Begin(window);
        return true;
    }
    // The exchange ends the trial unless a switch to beside sets it going again.
    switch (std::exchange(_trial, Trial::Done)) {
    case Trial::Upright:
        _hiddenUpright = hidden;
        if (window.x <= window.y || hidden <= UnseenPixels)
            return false;
        if (!Arrange(true))
            return false;
        _trial = Trial::Beside;
        return true;
    case Trial::Beside:
        // Beside has to win by more than half a pixel: with 100 hidden upright, 99.5 beside goes
        // back and 99 stays.
        return hidden >= _hiddenUpright - UnseenPixels && Arrange(false);
    case Trial::None:
    case Trial::Done:
        break;
    }
    return false;
}

void UprightOrBeside::Forget()
{
    _arrangedFor.reset();
    _trial = Trial::None;
}

bool UprightOrBeside::Arrange(bool beside)
{
    _beside = beside;
    return _arrange(beside);
}

bool UprightOrBeside::SetBeside(const std::vector<Ref<ContentData>>& rows, bool beside)
{
    constexpr auto& name = Globals::Contents::SideBySide.Value.Beside;
    bool changes = false;
    for (const Ref<ContentData>& row : rows) {
        if (row && row->GetValueTypeOverride(name, false) != beside) {
            row->SetValueOverride(name, beside);
            changes = true;
        }
    }
    return changes;
}

}
