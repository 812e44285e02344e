/*
 * Brings up the study's panel on the home page and darkens the page while the panel is open. The
 * contact is loaded first, then the logos, and the panel opens only if logos came and home is
 * still the current page. Both loads use _panelLoad in turn, so stopping that one handle ends
 * whichever is running. The slider's fold signals drive the shade, and closing the panel lifts it
 * too.
 */
#include "app/settings/Settings.h"
#include "foundation/extensions/ComponentExtensions.h"
#include "rest/endpoints/Swagger.h"
#include "rest/endpoints/studies/StudyContactApi.h"
#include "rest/endpoints/studies/StudyLogosApi.h"
#include "screens/home/PageState.h"
#include "screens/home/QuietLoad.h"
#include "screens/home/welcome/StudyInfoPanelLayout.h"
#include "screens/home/welcome/WelcomePageLayout.h"
#include "screens/home/welcome/WelcomeScreenObserver.h"
#include "ui/kit/input/SlideController.h"
#include "ui/kit/overlays/TutorialOverlayLayout.h"

namespace Quorvane::Veltaro {
namespace {

constexpr Vector2 FocusOffScreen{-5000, -5000};
constexpr float OverlayAlpha = 0.5f;
constexpr float OverlayFadeSeconds = 0.5f;

}

void WelcomeScreenObserver::CheckContactInfosAndOpenSlideUp()
{
    _panelLoad.Stop();
    // A contact from an earlier visit is reused until the logout, so only the logos are loaded
    // anew.
    if (_contactInfo)
        return RequestLogos();
    const auto answered = Bind(_welcomeLayout, [this](const std::optional<Api::StudyContactResponse>& reply) {
        // The page is forgotten at a logout, after which the contact is nobody's.
        if (!_welcomeLayout)
            return;
        // Without a reply the logos are still requested, and the panel gets an empty contact. The
        // next new home page then tries again, as nothing was stored.
        if (reply)
            _contactInfo = ContactInfo::From(*reply);
        RequestLogos();
    });
    // The study's id is taken now, not when the load calls this.
    const auto load = [studyId = Settings::User().StudyId()] {
        return Api::Swagger::StudyContactApi().ApiV1StudiesContactByIdGetYieldWithHttpInfo(studyId);
    };
    _panelLoad = StartRoutine(LoadQuietly<Api::StudyContactResponse>(_welcomeLayout, load, answered));
}

void WelcomeScreenObserver::RequestLogos()
{
    const auto received = [this](const std::optional<Api::List<Api::StudyLogoResponse>>& logos) {
        if (logos && !logos->empty() && PageState::IsCurrent(_welcomeLayout.get()))
            CreateInfoSlideUp(*logos);
    };
    const auto load = [studyId = Settings::User().StudyId()] {
        return Api::Swagger::StudyLogosApi().ApiV1StudiesByStudyIdLogosGetYieldWithHttpInfo(studyId);
    };
    _panelLoad =
        StartRoutine(LoadQuietly<Api::List<Api::StudyLogoResponse>>(_welcomeLayout, load, Bind(this, received)));
}

void WelcomeScreenObserver::CreateInfoSlideUp(const std::vector<Api::StudyLogoResponse>& logos)
{
    // Only one panel may exist. This also lifts a shade that belongs to the old one.
    CloseInfoSlideUp();
    _slideUpPanelLayout = ShowScreen<StudyInfoPanelLayout>(this, logos, _contactInfo);
    _welcomeLayout->LeaveRoomForPanel();
    if (auto* slider = _slideUpPanelLayout->Layout()->FindComponent<SlideController>()) {
        slider->OnFoldOut.Connect(this, [this] { FadeInOverlay(); });
        slider->OnFoldIn.Connect(this, [this] { FadeOutOverlay(); });
    }
}

void WelcomeScreenObserver::CloseInfoSlideUp()
{
    // The member is emptied before the close, so a second call finds nothing to do. That happens
    // regularly, as home calls this both when it begins to fade out and when it closes.
    if (const auto panel = std::exchange(_slideUpPanelLayout, {}))
        panel->Close();
    // Without the panel, nothing would ever lift it.
    FadeOutOverlay();
}

void WelcomeScreenObserver::FadeInOverlay()
{
    if (_overlay)
        return;
    _overlay = ShowScreen<TutorialOverlayLayout>();
    _overlay->SetFocus(FocusOffScreen);
    // A tap beside the open panel, on what it darkens, folds it.
    _overlay->OverlayImage()->AddCustomEvent(this, [this] {
        // Looked up at the tap, not when the shade is made, because the panel may be gone by then.
        if (auto* slider =
                _slideUpPanelLayout ? _slideUpPanelLayout->Layout()->FindComponent<SlideController>() : nullptr)
            slider->Fold(false);
    });
    // The bound pointer keeps the shade alive while its alpha runs from 0 to 0.5 in half a second.
    _overlayAnimation = AnimateFloat(
        this, 0, OverlayAlpha, OverlayFadeSeconds, std::bind_front(&TutorialOverlayLayout::SetAlpha, _overlay));
}

void WelcomeScreenObserver::FadeOutOverlay()
{
    // Taken out of the member at once, so that unfolding the panel during the fade makes a new
    // shade instead of reusing one that is about to close.
    const auto overlay = std::exchange(_overlay, {});
    if (!overlay)
        return;
    // Otherwise the fade-in would go on setting the alpha against the fade-out.
    _overlayAnimation.Stop();
    AnimateFloat(this, OverlayAlpha, 0, OverlayFadeSeconds, std::bind_front(&TutorialOverlayLayout::SetAlpha, overlay),
        0, [overlay] { overlay->Close(); });
}

}
