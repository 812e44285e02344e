/*
 * Claims information panels, short pauses, percentage results and the vision test's repeat offer,
 * and moves on with one attempted tap per call.
 */
#include "devtools/robot/players/InformationPlayer.h"

#include "devtools/robot/Participant.h"
#include "ui/kit/base/Globals.h"

namespace Quorvane::Veltaro {

namespace Layouts = Globals::Layouts;

bool InformationPlayer::Knows(const OpenScreen& screen) const
{
    const QStringList own{Layouts::InformationPanel, Layouts::ShortPause, Layouts::ResultScreenPercentage};
    return own.contains(screen.templateId) || Robot::Sees(Target("vision_test_repeat_text").Within(screen));
}

void InformationPlayer::Play(Participant& participant, const OpenScreen& screen)
{
    if (screen.templateId == Layouts::InformationPanel.Id)
        participant.Hands().TryTap(Target::Part(Layouts::InformationPanel.Content.ContinueButton).Within(screen));
    else if (screen.templateId != Layouts::ShortPause.Id)
        participant.Hands().TryTap(Target("btn_continue").Within(screen));
}

}
