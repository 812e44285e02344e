/*
 * Fits the height of its object to the text field inside it whenever the text changes, up to a cap
 * that scales with the screen. OnStart finds the field and connects its signals; without a field
 * it connects nothing. RaiseUnlessScrolling passes on an event after a short delay, unless a
 * scroll is under way by then.
 */
#include "ui/kit/input/MultiLineInputFieldScrollableController.h"

#include "foundation/extensions/ComponentExtensions.h"
#include "host/app/Screen.h"
#include "host/layout/LayoutRebuilder.h"
#include "ui/framework/resolution/ResolutionMonitor.h"

namespace Quorvane::Veltaro {
namespace {

constexpr double SelectionDelay = 0.125;

float OptimizedHeight()
{
    const ScreenTypeConditions* configuration = ResolutionMonitor::CurrentScreenConfiguration();
    const Vector2 reference = ResolutionMonitor::GetOptimizedResolution(configuration ? configuration->Name : "");
    // With a reference height of 1000 and a screen 2000 high, the cap is twice MaxHeight.
    return MultiLineInputFieldScrollableController::MaxHeight / reference.y * Screen::Size().y;
}

}

void MultiLineInputFieldScrollableController::OnStart()
{
    _inputField = Object()->GetComponentInChildren<InputField>();
    _scrollRect = Object()->GetComponent<ScrollRect>();
    if (!_inputField)
        return;
    _inputField->ValueChanged().Connect(this, [this](const QString&) { OnValueChange(); });
    _inputField->Selected().Connect(this, [this](const QString& text) { OnTextfieldSelected(text); });
    _inputField->EditEnded().Connect(this, [this](const QString& text) { OnTextfieldDeselected(text); });
    LayoutRebuilder::Flush();
}

void MultiLineInputFieldScrollableController::OnDestroy()
{
    if (_inputField)
        _inputField->ValueChanged().Clear();
}

void MultiLineInputFieldScrollableController::OnValueChange()
{
    // FitHeight reads the field's size, so the new text has to be laid out first. The second flush
    // applies the new height before the scroll position is set.
    LayoutRebuilder::Flush();
    FitHeight();
    LayoutRebuilder::Flush();
    if (_scrollRect)
        _scrollRect->SetNormalizedPosition(1, 0);
}

void MultiLineInputFieldScrollableController::FitHeight()
{
    if (!_inputField)
        return;
    const float height = std::min(_inputField->Object()->Size().y, OptimizedHeight());
    // An unchanged height ends here and spares a rebuild.
    if (std::exchange(_height, height) == height)
        return;
    Object()->SetSizeWithCurrentAnchors(1, height);
    LayoutRebuilder::MarkForRebuild(Object());
}

void MultiLineInputFieldScrollableController::RaiseUnlessScrolling(Signal<>& event)
{
    if (!IsActiveAndEnabled())
        return;
    // _isScrolling is read when the delay ends, not now. The event is held by its address, so it
    // must still exist then.
    WaitAndDo(this, WaitForSeconds(SelectionDelay), [this, event = &event] {
        if (!_isScrolling)
            (*event)();
    });
}

}
