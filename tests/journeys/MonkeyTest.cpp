#include "journeys/HomeJourney.h"
#include "ui/kit/base/Globals.h"

namespace Quorvane::Veltaro {
namespace {

class Monkey;

struct Place {
    const char* name;
    const char* account;
    void (Monkey::*reach)(const char* target);
    const char* target = nullptr;
};

/// Random taps, drags and back keys on one screen, after which the app must still lead home.
class Monkey : public HomeJourney, public testing::WithParamInterface<Place> {
public:
    static constexpr int Moves = 40;
    static constexpr int MostBacks = 12;
    /// Longer than any screen that goes by itself, such as the blank between two pictures.
    static constexpr double StaysSeconds = 3;
    using HomeJourney::Citizen;

    void OpenFirstPage(const char*) { Launch(); }

    void OpenHome(const char*) { StartAtHome(); }

    void OpenLoginPage(const char*)
    {
        Launch();
        LoginPlayer::OpenLoginPage(*robot, false);
    }

    void OpenRegistration(const char*)
    {
        Launch();
        LoginPlayer::OpenLoginPage(*robot, true);
        robot->Tap("btn_register");
    }

    /// Of a participant who has never accepted them.
    void OpenTerms(const char*)
    {
        Launch();
        participant->PlayUntil(Target("i_am_over_eighteen_toggle"));
    }

    /// A citizen scientist's menu.
    void Open(const char* button)
    {
        BeCitizen();
        StartAtHome();
        robot->Tap(button);
    }

    void OpenFinishPage(const char*)
    {
        StartAtHome();
        participant->PlayUntil(Target::Content("FinishHeader"));
    }

    void PlayUntil(const char* screen)
    {
        StartAtHome();
        participant->PlayUntil(Target::Screen(screen));
    }

    void LetLoose(unsigned dice)
    {
        QRandomGenerator random(dice);
        const QSizeF size = app->Window().size();
        const auto anywhere = [&] {
            return RectTransform::SceneToWorld({random.bounded(size.width()), random.bounded(size.height())});
        };
        for (int move = 0; move < Moves; ++move) {
            // A back key on a page of the first level ends the app, and the moves go on after a restart.
            if (robot->HasQuit())
                Launch();
            switch (random.bounded(10)) {
            case 0:
            case 1:
                robot->Drag(anywhere(), anywhere());
                break;
            case 2:
                robot->PressBack();
                break;
            case 3:
                robot->LetTimePass(random.bounded(2.0));
                break;
            default:
                robot->TapPoint(anywhere());
            }
        }
    }

    /// The participant's way where it knows the screen, and the back key where one that it does not know stays.
    void FindTheWayHome()
    {
        int backs = 0;
        const SceneObject* unknown = nullptr;
        Clock::Instant since;
        // A study's panel lies on top of its home page.
        const auto isHome = [] {
            const auto top = OpenScreen::Top();
            return top && Robot::Sees(Box)
                && (top->templateId == Globals::Layouts::SlideUpPanel.Id || Robot::Sees(Box.Within(*top)));
        };
        const auto isOver = [&] {
            if (robot->HasQuit() || isHome() || backs > MostBacks)
                return true;
            const auto top = OpenScreen::Top();
            if (!top || participant->Knows(*top) || top->root.Get() != unknown) {
                unknown = top && !participant->Knows(*top) ? top->root.Get() : nullptr;
                since = Clock::Now();
            } else if (Clock::Now() - since > Clock::FromSeconds(StaysSeconds)) {
                robot->PressBack();
                ++backs;
                since = Clock::Now();
            }
            return false;
        };
        participant->PlayUntil("the home screen", isOver);
        if (robot->HasQuit()) {
            Launch();
            participant->PlayUntil("the home screen", isOver);
        }
        EXPECT_LE(backs, MostBacks) << "No way home from " << OpenScreen::Top()->ToString().toStdString();
    }
};

const Place Places[] = {
    {"FirstPage", "demo", &Monkey::OpenFirstPage},
    {"LoginPage", "demo", &Monkey::OpenLoginPage},
    {"Registration", "demo", &Monkey::OpenRegistration},
    {"Terms", "demo", &Monkey::OpenTerms},
    {"Home", "demo", &Monkey::OpenHome},
    {"Account", Monkey::Citizen, &Monkey::Open, "account_short_text"},
    {"History", Monkey::Citizen, &Monkey::Open, "tasks_short_text"},
    {"Adviser", Monkey::Citizen, &Monkey::Open, "adviser_short_text"},
    {"Information", "demo", &Monkey::PlayUntil, "InformationPanel"},
    {"Question", "questions", &Monkey::PlayUntil, "Question"},
    {"Trial", "fade", &Monkey::PlayUntil, "PatternSeparationFade"},
    {"VisionTest", "vision-test", &Monkey::PlayUntil, "VisionTest"},
    {"DigitSymbol", "digit-symbol", &Monkey::PlayUntil, "DigitsSymbol"},
    {"FinishPage", "fade", &Monkey::OpenFinishPage},
};

void PrintTo(const Place& place, std::ostream* out)
{
    *out << place.name;
}

/// VELTARO_SEED=N changes the moves.
TEST_P(Monkey, LeavesNoCrashAndNoDeadEnd)
{
    const unsigned dice = qEnvironmentVariableIntValue("VELTARO_SEED");
    SCOPED_TRACE(Format("VELTARO_SEED={0}", dice).toStdString());
    account = GetParam().account;
    (this->*GetParam().reach)(GetParam().target);
    robot->Settle();
    LetLoose(dice);
    FindTheWayHome();
}

INSTANTIATE_TEST_SUITE_P(
    Journey, Monkey, testing::ValuesIn(Places), [](const auto& info) { return std::string(info.param.name); });

}
}
