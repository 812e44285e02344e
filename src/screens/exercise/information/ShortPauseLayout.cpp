/*
 * Shows a pause screen whose texts and remaining seconds are pushed in from outside: it runs no
 * timer, so the caller must call SetSeconds for each new number.
 */
#include "screens/exercise/information/ShortPauseLayout.h"

#include "host/values/Format.h"
#include "ui/kit/base/Globals.h"
#include "ui/kit/base/Helper.h"
#include "ui/kit/base/Transition.h"

namespace Quorvane::Veltaro {

namespace {

constexpr auto& Parts = Globals::Layouts::ShortPause.Content;

}

ShortPauseLayout::ShortPauseLayout()
    : LayoutWrapperBase(
        Globals::Layouts::ShortPause, Globals::Tags::LayoutParent.ForegroundLayout, Transition::FadeIn())
{
}

void ShortPauseLayout::Create(bool forceReinstantiation)
{
    Helper::CloseBackground();
    LayoutWrapperBase::Create(forceReinstantiation);
}

void ShortPauseLayout::SetTexts(const QString& infoText, const QString& progressText, const QString& continueText)
{
    SetText(Parts.InfoText, infoText);
    SetText(Parts.ProgressText, progressText);
    SetText(Parts.ContinueText, continueText);
}

void ShortPauseLayout::SetSeconds(int secondsLeft)
{
    SetText(Parts.Seconds, ToText(secondsLeft));
}

// The part is looked up by its id on each call, so no contents are kept as members. All four parts
// are written through the same Text value.
void ShortPauseLayout::SetText(const QString& part, const QString& text)
{
    Layout()->GetContent(part)->SetValueOverride(Globals::Contents::Text.Value.Text, text);
}

}
