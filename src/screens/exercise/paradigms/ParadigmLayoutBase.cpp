#include "screens/exercise/paradigms/ParadigmLayoutBase.h"

#include "ui/framework/layers/LayoutManager.h"
#include "ui/kit/base/Globals.h"
#include "ui/kit/base/Helper.h"
#include "ui/kit/overlays/SmallNotificationLayout.h"

namespace Quorvane::Veltaro {
namespace {

constexpr auto& Layers = Globals::Tags::LayoutParent;
constexpr auto& TimeBarValue = Globals::Contents::TimeBar.Value;

}

ParadigmLayoutBase::ParadigmLayoutBase(const QString& layoutId, const QString& headerKey)
    : LayoutWrapperBase(layoutId, Layers.ForegroundLayout)
    , _pauseButton(Layout()->GetContent(PauseButtonId))
    , _timeBar(Layout()->GetContent(TimeBarId))
{
    SmallNotificationLayout::AlphaChanged().Connect(this, [header = Layout()->GetContent(headerKey)](float alpha) {
        header->SetValueOverride(Globals::Contents::Header.Value.Alpha, alpha > 0 ? 0.0f : 1.0f);
    });
    // The overlay lies on a layer of its own, where it would hide whatever replaces this screen.
    Layout()->CloseEventHandler().Connect(this, [this](LayoutData& layout) {
        HideDistraction();
        // Each step sets its own pictures, so those of the last step would only fill the memory until the next.
        for (const auto& [key, content] : layout.Contents())
            content->ForgetTextures();
    });
}

void ParadigmLayoutBase::Create(bool forceReinstantiation)
{
    LayoutWrapperBase::Create(forceReinstantiation);
    Helper::CloseBackground();
    LayoutManager::Close(Layers.SlideOverlay);
}

void ParadigmLayoutBase::UpdateFillOfTimeBar(float amount)
{
    _currentFill = amount;
    _timeBar->SetValueOverride(TimeBarValue.TimeFill, amount);
}

void ParadigmLayoutBase::ShowDistraction()
{
    if (!_distraction)
        _distraction = LayoutManager::Create(Globals::Layouts::DistractionOverlay, Layers.Overlay);
}

void ParadigmLayoutBase::HideDistraction()
{
    const LayoutDataPtr distraction = std::exchange(_distraction, nullptr);
    if (!distraction)
        return;
    // Closing takes until the end of the frame, but the very next picture must show the stimulus.
    if (SceneObject* overlay = distraction->Object())
        overlay->SetActive(false);
    distraction->Close();
}

void ParadigmLayoutBase::MarkAnswerTime()
{
    _timeBar->SetValueOverride(TimeBarValue.AnswerTime, _currentFill);
}

void ParadigmLayoutBase::ClearAnswerTime()
{
    _timeBar->SetValueOverride(TimeBarValue.AnswerTime, 0.0f);
}

}
