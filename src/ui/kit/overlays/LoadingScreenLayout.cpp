/*
 * Turns a count of arrived items into the ring's fill and a whole percentage. Initialize sets the
 * count, so it has to come before progress is tracked: a count of 0 shows 100%.
 */
#include "ui/kit/overlays/LoadingScreenLayout.h"

#include "ui/kit/base/Globals.h"

namespace Quorvane::Veltaro {
namespace {

constexpr auto& Parts = Globals::Layouts::LoadingScreen.Content;

}

LoadingScreenLayout::LoadingScreenLayout()
    : LayoutWrapperBase(Globals::Layouts::LoadingScreen, Globals::Tags::LayoutParent.Loading)
    , _loadingCircle(Layout()->GetContent(Parts.LoadingCircle))
    , _percentageDisplay(Layout()->GetContent(Parts.PercentageDisplay))
    , _loadingText(Layout()->GetContent(Parts.LoadingText))
{
}

void LoadingScreenLayout::Initialize(int count, const QString& loadingText)
{
    _count = count;
    SetProgress(1);
    SetLoadingText(loadingText);
}

void LoadingScreenLayout::SetProgress(int current)
{
    _current = current;
    // With nothing to load, all is done.
    const qint64 total = std::max(_count, 1);
    // The clamp limits only what is shown, while _current keeps the raw value. One item of 3 fills
    // a third and shows 33%, as the integer division rounds down.
    const qint64 done = _count > 0 ? std::clamp(current, 0, _count) : total;
    _loadingCircle->SetValueOverride(Parts.LoadingCircle.Value.FillAmount, static_cast<float>(done) / total);
    _percentageDisplay->SetValueOverride(Parts.PercentageDisplay.Value.Text, Format("{0}%", done * 100 / total));
}

void LoadingScreenLayout::SetLoadingText(const QString& text)
{
    _loadingText->SetValueOverride(Parts.LoadingText.Value.Text, text);
}

}
