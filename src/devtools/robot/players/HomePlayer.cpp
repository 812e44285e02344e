#include "devtools/robot/players/HomePlayer.h"

#include "devtools/robot/Participant.h"
#include "exercise/run/queue/AnswerStepObserver.h"
#include "host/controls/Button.h"
#include "ui/kit/base/Globals.h"

namespace Quorvane::Veltaro {
namespace {

Target Box()
{
    return Target::Content(Globals::Contents::AssignmentInfoBox);
}

/// The button that leads on from the finish page or a page at the end of the study, or null.
const char* WayOn(const OpenScreen& screen)
{
    const auto shows = [&screen](const Target& target) { return Robot::Sees(target.Within(screen)); };
    if (shows(Target::Content(Globals::Contents::FinishHeader)))
        return "btn_done";
    if (shows("end_of_study_text"))
        return "btn_continue";
    if (shows("end_of_study_second_screen_study_version_text"))
        return "btn_continue_to_main_menu";
    if (shows("join_next_study_question_text") || shows("cs_new_study_email_notification_text"))
        return "btn_no_thanks";
    return nullptr;
}

}

bool HomePlayer::Knows(const OpenScreen& screen) const
{
    // The study's panel lies on top of a participant's home page.
    return screen.templateId == Globals::Layouts::SlideUpPanel.Id || Robot::Sees(Box().Within(screen)) || WayOn(screen);
}

void HomePlayer::Play(Participant& participant, const OpenScreen& screen)
{
    if (const char* button = WayOn(screen))
        participant.Hands().Tap(Target(button).Within(screen));
    else if (!Robot::Sees("header_assignment_box_end_of_study"))
        participant.Hands().TryTap(Target::With<Button>().Within(Box()));
    else if (AnswerStepObserver::Instance().IsNothingLeftToSend())
        participant.Finish();
}

}
