/*
 * Answers system popups with the button that leads on, and gives up when there is no way forward.
 * Refused logins are counted across popups, for as long as the player lives.
 */
#include "devtools/robot/players/PopupPlayer.h"

#include "devtools/robot/Participant.h"
#include "host/controls/Button.h"
#include "ui/kit/base/Globals.h"

namespace Quorvane::Veltaro {
namespace {

/// A failing server refuses a login in the same words as a wrong password.
constexpr int MostRefusedLogins = 10;

}

bool PopupPlayer::Knows(const OpenScreen& screen) const
{
    return screen.templateId == Globals::Layouts::SystemPopup.Id;
}

void PopupPlayer::Play(Participant& participant, const OpenScreen& screen)
{
    const auto shows = [&screen](const char* term) { return Robot::Sees(Target(term).Within(screen)); };
    // The count rises only when the header is shown. Nine refusals are answered like any other
    // popup, and the tenth gives up.
    if (shows("popup_header_login_failed") && ++_refusedLogins == MostRefusedLogins)
        Robot::GiveUp("The login is refused");

    // In order of preference: a popup with both "try_again" and "btn_ok" gets a tap on the former.
    for (const char* button :
        {"try_again", "btn_continue", "btn_continue_exercise", "btn_continue_question", "btn_ok", "btn_yes"}) {
        if (shows(button))
            return participant.Hands().Tap(Target(button).Within(screen));
    }
    if (shows("btn_close_app"))
        Robot::GiveUp("The app can only be closed");
    participant.Hands().TryTap(Target::With<Button>().Within(screen));
}

}
