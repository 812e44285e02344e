/*
 * Leads through the pages before the home page by a table that pairs a recognisable text with a
 * move. Knows and Play both look the screen up with PageOf, so no progress is stored: whichever
 * page is open decides what happens next. The static methods are the same moves for callers that
 * drive the robot themselves, and they add the waits between pages that Play gets from being
 * called anew.
 */
#include "devtools/robot/players/LoginPlayer.h"

#include "devtools/robot/Participant.h"
#include "host/controls/Toggle.h"
#include "host/fields/InputField.h"
#include "ui/kit/base/Globals.h"

namespace Quorvane::Veltaro {
namespace {

/// A text by which a page is known, and the move to make on it.
struct Page {
    const char* term;
    void (*play)(Robot& robot, const Credentials& account);
};

// Counts over all shown input fields, not only those of one screen. On the login page, 0 is the
// login name and 1 the password.
Target Field(size_t index = 0)
{
    return Target::With<InputField>().Nth(index);
}

void ChooseLoginType(Robot& robot, bool isCitizenScience)
{
    robot.Tap(isCitizenScience ? "login_select_cs" : "login_select_study");
}

void ChooseLanguage(Robot& robot, const Credentials&)
{
    robot.Tap(Target::Content(Globals::Contents::SecondaryButton));
    robot.Tap("btn_continue");
}

void AcceptTerms(Robot& robot, const Credentials&)
{
    LoginPlayer::TickAllTerms(robot);
    robot.Tap(Target::Content(Globals::Contents::MainButton));
}

// The first entry whose text is seen on the screen wins, so the order matters if a page shows
// several of these texts.
const Page Pages[]{
    {"description_initial_screen", [](Robot& robot, const Credentials&) { robot.Tap("btn_begin"); }},
    {"login_select_study",
        [](Robot& robot, const Credentials& account) { ChooseLoginType(robot, account.login.contains('@')); }},
    {"login_forgot_password", LoginPlayer::LogIn},
    {"cs_language_selection_text", ChooseLanguage},
    {"non_cs_language_selection_text", ChooseLanguage},
    {"i_am_over_eighteen_toggle", AcceptTerms},
    {"btn_reaccept_legal_terms_agree",
        [](Robot& robot, const Credentials&) { robot.Tap("btn_reaccept_legal_terms_agree"); }},
};

const Page* PageOf(const OpenScreen& screen)
{
    // Screens on other layers are left to the other players, even if they show one of the texts.
    if (screen.layer != Globals::Tags::LayoutParent.ForegroundLayout.Id)
        return nullptr;
    const auto found = std::ranges::find_if(
        Pages, [&screen](const Page& page) { return Robot::Sees(Target(page.term).Within(screen)); });
    return found == std::end(Pages) ? nullptr : found;
}

}

bool LoginPlayer::Knows(const OpenScreen& screen) const
{
    return PageOf(screen) != nullptr;
}

void LoginPlayer::Play(Participant& participant, const OpenScreen& screen)
{
    // Needs a screen for which Knows is true; for others PageOf returns null.
    PageOf(screen)->play(participant.Hands(), participant.Account());
}

void LoginPlayer::OpenLoginPage(Robot& robot, bool isCitizenScience)
{
    robot.Tap("btn_begin");
    ChooseLoginType(robot, isCitizenScience);
    robot.WaitFor("login_forgot_password");
}

void LoginPlayer::Register(Robot& robot, const Credentials& account)
{
    OpenLoginPage(robot, true);
    robot.Tap("btn_register");
    // Both pages have a first input field and a "btn_continue". Without the waits, the password
    // could be typed into the page for the email address.
    robot.WaitFor("register_email_text");
    robot.Fill(Field(), account.login);
    robot.Tap("btn_continue");
    robot.WaitFor("register_password_text");
    robot.Fill(Field(), account.password);
    robot.Tap("btn_continue");
    AcceptTerms(robot, account);
}

void LoginPlayer::LogIn(Robot& robot, const Credentials& account)
{
    robot.Fill(Field(0), account.login);
    robot.Fill(Field(1), account.password);
    robot.Tap(Target::Content(Globals::Contents::MainButton));
}

void LoginPlayer::TickAllTerms(Robot& robot)
{
    // The box is at the left. The text beside it opens the document.
    constexpr Vector2 Box{0.07f, 0.5f};
    const Target unticked = Target::Where<Toggle>("an empty box", [](const Toggle& toggle) { return !toggle.IsOn(); });
    // The count below is taken once, so the page has to be there first; otherwise there would be
    // nothing to tick.
    robot.WaitFor("i_am_over_eighteen_toggle");
    // The target is searched anew for each tap. A ticked box no longer matches, so the first match
    // is the next empty one: three empty boxes take three taps. The fixed count ends the loop even
    // if a tap has no effect.
    for (size_t left = unticked.FindAll().size(); left > 0; --left)
        robot.Tap(unticked, Box);
}

void LoginPlayer::EnterCode(Robot& robot, const QString& code)
{
    const Target popup = Target::Screen(Globals::Layouts::_2FAPopup);
    // Limited to the popup, so that a field or button of the page behind it is not taken instead.
    robot.Fill(Target::With<InputField>().Within(popup), code);
    robot.Tap(Target("btn_continue").Within(popup));
}

}
