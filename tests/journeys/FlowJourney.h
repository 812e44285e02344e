#pragma once

#include "app/events/AppCycleEvents.h"
#include "app/settings/Settings.h"
#include "devtools/robot/driver/Reach.h"
#include "devtools/robot/players/LoginPlayer.h"
#include "foundation/events/EventManager.h"
#include "host/controls/Selectable.h"
#include "host/fields/InputField.h"
#include "screens/flow/AuthenticationObserver.h"
#include "support/journey/Journey.h"

namespace Quorvane::Veltaro {

/// For the journeys that end where the home screen is asked for.
class FlowJourney : public Journey {
protected:
    static constexpr auto Citizen = "citizen@example.org";
    static constexpr auto Password = Server::TestStudyServer::Password;

    FlowJourney()
    {
        GetEventManager<AppCycleEvents>().AddListener(
            AppCycleEvents::RequestWelcomeScreen, this, [this] { ++homeRequests; });
    }

    void PlayToHome()
    {
        participant->PlayUntil("the home screen", [this, before = homeRequests] { return homeRequests > before; });
    }

    /// Without a tap.
    void WaitForHome()
    {
        robot->WaitUntil("the home screen", [this] { return homeRequests > 0; });
        robot->Settle();
        homeRequests = 0;
    }

    void StartAtHome()
    {
        RememberLogin();
        Launch();
        WaitForHome();
        server.Https().ClearRequests();
    }

    bool IsEnabled(const Target& button)
    {
        return robot->WaitFor(button).GetComponentInParent<Selectable>()->IsInteractable();
    }

    /// A grey button does nothing when tapped, but say what is missing.
    void ExpectGreySaying(const Target& button, const Target& words)
    {
        EXPECT_FALSE(IsEnabled(button));
        robot->TapPoint(Reach::PointOf(robot->ScrollTo(button)));
        robot->WaitFor(words);
        // Faded in, for a picture.
        robot->LetTimePass(0.5);
    }

    /// Until the field has the keyboard, as a participant waits until the screen is there.
    void WaitForKeyboard(const Target& field)
    {
        robot->WaitUntil("the keyboard in " + field.ToString(),
            [&] { return Robot::Sees(field) && field.Find()->GetComponent<InputField>()->IsFocused(); });
    }

    /// The button or toggle that holds these words.
    const SceneObject& ControlOf(const Target& words)
    {
        return *robot->WaitFor(words).GetComponentInParent<Selectable>()->Object();
    }

    /// Whether the object lies whole in the window where it is, without a scroll.
    bool ShowsWhole(const SceneObject& object)
    {
        const Vector2 low = Reach::PointOf(object, {0, 0});
        const Vector2 high = Reach::PointOf(object, {1, 1});
        return low.x >= 0 && low.y >= 0 && high.x <= options.size->width() && high.y <= options.size->height();
    }

    void GoBack() { robot->Tap(Target::Part("BackButton")); }
    QString TextOf(const Target& field) { return robot->WaitFor(field).GetComponent<InputField>()->Text(); }
    static Target Field(size_t index = 0) { return Target::With<InputField>().Nth(index); }
    static AuthenticationObserver& Authentication() { return AuthenticationObserver::Instance(); }

    int homeRequests = 0;
};

}
