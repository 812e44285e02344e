/*
 * Plays one turn of a picture trial: it checks that there are buttons to tap, lets a short random
 * time pass, looks again, and then taps either a picture or one of the buttons at random. Both
 * looks use the same search, which leaves out buttons that cannot be operated at the moment.
 */
#include "devtools/robot/players/TrialPlayer.h"

#include "devtools/robot/Participant.h"
#include "devtools/robot/driver/Reach.h"
#include "host/controls/Button.h"
#include "host/graphics/RawImage.h"
#include "ui/kit/base/Globals.h"

namespace Quorvane::Veltaro {
namespace {

namespace Layouts = Globals::Layouts;

constexpr auto& VisionParts = Layouts::VisionTest.Content;
constexpr auto& ChangeParts = Layouts::RepeatedLearning.Content;
constexpr double ShortestThought = 0.3;
constexpr double LongestThought = 1.2;

Target Part(const QString& key)
{
    return Target::Part(key);
}

const QImage& PixelsOf(const Target& picture)
{
    return picture.Find()->GetComponent<RawImage>()->GetTexture()->Pixels();
}

/// The picture to tap, if the answer is to be that something differs.
std::optional<Target> PictureToTap(QRandomGenerator& dice)
{
    // The bottom picture is read only once the top one is seen, because PixelsOf dereferences the
    // object, its image and its texture without a check.
    const Target top = Part(VisionParts.StimulusImageTop);
    if (Robot::Sees(top) && PixelsOf(top) != PixelsOf(Part(VisionParts.StimulusImageBottom)))
        return top;
    // With the toggle in sight, bounded(2) gives 0 or 1, so about half of the answers tap the
    // picture and the rest fall to a button.
    if (Robot::Sees(Part(ChangeParts.NothingChangedToggle)) && dice.bounded(2) == 0)
        return Part(ChangeParts.StimulusImage);
    return std::nullopt;
}

}

bool TrialPlayer::Knows(const OpenScreen& screen) const
{
    return QStringList{Layouts::RepeatedLearning, Layouts::FaceName, Layouts::VisionTest,
        Layouts::PatternSeparationFade, Layouts::PatternCompletion}
        .contains(screen.templateId);
}

void TrialPlayer::Play(Participant& participant, const OpenScreen&)
{
    if (AnswersOnOffer().empty())
        return;
    Robot& robot = participant.Hands();
    QRandomGenerator& dice = participant.Dice();
    // The random part stays below 1.2 - 0.3 = 0.9, so the pause runs from 0.3 to just under 1.2.
    robot.LetTimePass(ShortestThought + dice.bounded(LongestThought - ShortestThought));

    // Searched again, since the buttons found before the pause may be gone or out of reach by now.
    const std::vector<SceneObject*> answers = AnswersOnOffer();
    if (answers.empty())
        return;
    // Gives 0.05 to about 0.95, which keeps the tap away from the edges of the picture. It is
    // drawn once for each coordinate.
    const auto share = [&dice] { return static_cast<float>(0.05 + dice.bounded(0.9)); };
    const int taps = participant.TapsPerAnswer();
    if (const auto picture = PictureToTap(dice))
        robot.TryTap(*picture, {share(), share()}, taps);
    else
        robot.TryTap(answers[dice.bounded(static_cast<int>(answers.size()))], Robot::Middle, taps);
}

std::vector<SceneObject*> TrialPlayer::AnswersOnOffer()
{
    std::vector<SceneObject*> buttons = Target::With<Button>().Within(Part(ChangeParts.ControlsParent)).FindAll();
    std::erase_if(
        buttons, [](const SceneObject* button) { return !Reach::Operates(*button, Reach::PointOf(*button)); });
    return buttons;
}

}
