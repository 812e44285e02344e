/*
 * Puts together an exercise from hand-written steps, which between them cover long text, a rich
 * text header, several parts on a page, an image and placeholders. The small helpers wrap texts
 * and parts into the step types, and a last step without a page of its own ends the exercise when
 * it is reached.
 */
#include "devtools/scenes/exercises/InformationStepTests.h"

#include "app/events/ExerciseEvents.h"
#include "app/localization/Loca.h"
#include "app/text/Emojis.h"
#include "exercise/model/steps/CustomStep.h"
#include "exercise/model/steps/InformationStep.h"
#include "exercise/model/training/TrainingStimuli.h"
#include "foundation/events/EventManager.h"

namespace Quorvane::Veltaro::InformationStepTests {

namespace {

const QString Paragraph =
    "Lorem ipsum dolor sit amet, consectetur adipiscing elit, sed do eiusmod tempor incididunt ut labore et dolore "
    "magna aliqua. Ut enim ad minim veniam, quis nostrud exercitation ullamco laboris nisi ut aliquip ex ea commodo "
    "consequat. Duis aute irure dolor in reprehenderit in voluptate velit esse cillum dolore eu fugiat nulla "
    "pariatur. Excepteur sint occaecat cupidatat non proident, sunt in culpa qui officia deserunt mollit anim id est "
    "laborum.";
// Three paragraphs of 445 characters and two line breaks make 1337 characters. Cutting at 1037
// keeps two whole paragraphs and 145 characters of the third, so the text stops in the middle of a
// word.
constexpr int ShorterFillerLength = 1037;

std::shared_ptr<IInformationPart> Text(const QString& text, InfoType type = InfoType::Text)
{
    return std::make_shared<TextPart>(text, type);
}

StepPtr PageOf(InformationParts parts)
{
    return std::make_shared<InformationStep>(DummyInformationStepModel(), std::move(parts));
}

// The placeholders go by argument number, not by position: {4} is the line break and is used three
// times, the last time within a reduced line height to make a narrow gap above the title.
QString TaskHeader()
{
    return Format("{4}<size=225%>{0}</size>{4}<size=60%><color=#8A8A8A>{1}, {2}</color></size>"
                  "<line-height=20%>{4}</line-height>{3}",
        Emojis::Get(Emoji::ParadigmInsideOutside), Loca::Get("sub_title_task").ToString(),
        Loca::Get("part_2").ToString(), Loca::Get("intro_title_inside_outside_learn1").ToString(), "\n");
}

}

// Builds new steps at each call, so two runs share none of them.
ExercisePtr Create()
{
    const QString filler = QStringList{Paragraph, Paragraph, Paragraph}.join('\n');
    const auto end = std::make_shared<CustomStep>();
    // Reaching it ends the exercise, and the launcher comes back as after any other.
    end->ShowStepCallback.Connect(Owner::Forever(), [] {
        Broadcast("InformationStepTests", ExerciseEvents::ExerciseCompleted);
        ExerciseDefinition::ClearCurrentExercise();
    });
    // The steps run in this order, so the closing step must stay last. The placeholders %a% and
    // %b% are solved here, before their step is made, whereas %name% is handed to its step as it
    // stands.
    return ExerciseDefinition::CreateDummy({
        std::make_shared<InformationStep>("Lorem Ipsum", filler, "Fertig"),
        std::make_shared<InformationStep>(TaskHeader(), filler.left(ShorterFillerLength), std::nullopt),
        PageOf({Text(":wave:", InfoType::Header), Text("Hallo %name%,", InfoType::Header),
            Text("Wie geht es denn heute? Hoffentlich haben Sie einen wunderschönen Tag.")}),
        PageOf({Text("Step with "), std::make_shared<ImagePart>(TrainingStimuli::ImageUrl("sc/beach.png")),
            Text("an Image in between.")}),
        std::make_shared<InformationStep>(
            TextPlaceholders::Solve("placeholder %a% - placeholder %b%", {{"%a%", "AAAA"}, {"%b%", "BBBB"}})),
        std::make_shared<InformationStep>(
            "Lorem Ipsum", QStringList{Paragraph, Paragraph, "~", Paragraph}.join('\n'), "Fertig"),
        end,
    });
}

}
