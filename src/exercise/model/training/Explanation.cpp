/*
 * Puts together the information pages and training steps that introduce a paradigm.
 * Explanation::For picks a builder by the step's type, and the builder composes pages from small
 * part helpers and takes its training, if it has one, from TrainingSteps. For then gives the pages
 * the number of trials as a placeholder value. A builder that returns pages alone leaves Training
 * empty, which the caller takes as a sign to skip the question about repeating it.
 */
#include "exercise/model/training/Explanation.h"

#include "app/localization/Loca.h"
#include "exercise/model/paradigms/ParadigmSteps.h"
#include "exercise/model/steps/InformationStep.h"
#include "exercise/model/training/ParadigmTrainingFactory.h"
#include "exercise/model/training/TrainingSteps.h"
#include "exercise/model/training/TrainingStimuli.h"

namespace Quorvane::Veltaro {

namespace {

using Part = std::shared_ptr<IInformationPart>;

// The vision test is the one caller that hides the exercise tag. The retrieval halves and level 2
// of pattern separation set isPart2, mostly on the title key of their first half.
Part Title(Emoji icon, const char* key, bool isPart2 = false, bool hideExerciseTag = false)
{
    return std::make_shared<TextPart>(
        ParadigmTrainingFactory::GetHeader(icon, key, isPart2, hideExerciseTag), InfoType::Header);
}

Part Subtitle(const char* key)
{
    return std::make_shared<TextPart>(Loca::Get(key).ToString(), InfoType::SecondaryHeader);
}

Part Text(const char* key)
{
    return std::make_shared<TextPart>(Loca::Get(key).ToString(), InfoType::Text);
}

Part Bold(const char* key)
{
    return std::make_shared<TextPart>("<b>" + Loca::Get(key).ToString() + "</b>", InfoType::Text);
}

Part Picture(const char* path)
{
    return std::make_shared<ImagePart>(TrainingStimuli::ImageUrl(path));
}

// Makes one InformationStep per inner list, in the order given: {{title, text}, {text}} becomes
// two steps, the first with two parts.
StepList Pages(std::initializer_list<InformationParts> pages)
{
    StepList steps;
    for (const InformationParts& parts : pages)
        steps.push_back(std::make_shared<InformationStep>(DummyInformationStepModel(), parts));
    return steps;
}

Explanation VisionTest()
{
    return {Pages({{Title(Emoji::ParadigmVisionTest, "intro_title_vision_test", false, true),
                Text("intro_descr_vision_test"), Picture("vt/vision_intro_graphic.jpg")}}),
        TrainingSteps::VisionTest()};
}

// Learning has two pages and a training. Retrieval has one page and no training, and reuses the
// learning title marked as part 2.
Explanation Fade(bool isLearning)
{
    const Part title = Title(Emoji::ParadigmInsideOutside, "intro_title_inside_outside_learn1", !isLearning);
    if (!isLearning)
        return {Pages({{title, Text("intro_descr_inside_outside_retrieval")}})};
    return {Pages({{title, Text("intro_descr_inside_outside_learn1")}, {Text("intro_descr_inside_outside_learn2")}}),
        TrainingSteps::FadeLearning()};
}

// Both levels have a training, fetched for the given level. Level 2 makes do with one page under
// the title marked as part 2, where level 1 has two.
Explanation PatternSeparation(Api::Enums::Level level)
{
    const bool isPart2 = level == Api::Enums::Level::Level2;
    const Part title = Title(Emoji::ParadigmPatternSeparation, "intro_title_pattern_separation_learn1", isPart2);
    return {isPart2 ? Pages({{title, Text("intro_descr_pattern_separation_learn_lvl2")}})
                    : Pages({{title, Text("intro_descr_pattern_separation_learn1")},
                        {Text("intro_descr_pattern_separation_learn2")}}),
        TrainingSteps::PatternSeparation(level)};
}

Explanation RepeatedLearning()
{
    const Part title = Title(Emoji::ParadigmPatternSeparation, "intro_title_repeated_learning_page_1");
    return {
        Pages({{title, Text("intro_descr_repeated_learning_page_1")}, {Text("intro_descr_repeated_learning_page_2")}}),
        TrainingSteps::RepeatedLearning()};
}

Explanation PatternCompletion(bool isLearning)
{
    const Part title = Title(Emoji::ParadigmPatternCompletion, "intro_title_pattern_completion_learn1", !isLearning);
    if (!isLearning)
        return {Pages({{title, Text("intro_descr_pattern_completion_retrieval")}})};

    // The second and fourth pages share this one part object, so a change made to it would show on
    // both.
    const Part room = Picture("pc/training-02-scene-with-objects.jpg");
    const StepList pages = Pages({
        {title, Text("intro_descr_pattern_completion_learn1")},
        {Subtitle("intro_title_pattern_completion_learn2"), Text("intro_descr_pattern_completion_learn2"), room},
        {Text("intro_descr_pattern_completion_learn3")},
        {Subtitle("intro_title_pattern_completion_learn4"), Text("intro_descr_pattern_completion_learn4"), room},
        {Text("intro_descr_pattern_completion_learn5")},
    });
    return {pages, TrainingSteps::PatternCompletion()};
}

Explanation DigitSymbol(bool isLearning)
{
    // Retrieval has a title key of its own here, so the title is built in each branch instead of
    // once before them.
    if (!isLearning) {
        return {Pages({{Title(Emoji::ParadigmDigitSymbol, "intro_title_digit_symbol_retrieval", true),
            Text("intro_descr_digit_symbol_retrieval")}})};
    }
    const StepList pages = Pages({
        {Title(Emoji::ParadigmDigitSymbol, "intro_title_digit_symbol_learning"),
            Text("intro_descr_digit_symbol_learning")},
        {Bold("header_how_this_task_works"), Text("intro_descr_digit_symbol_learning2"),
            Picture("ds/legend-testlevel.png")},
        {Text("intro_descr_digit_symbol_learning3"), Picture("ds/draw-testlevel.png")},
        {Text("intro_descr_digit_symbol_learning4")},
        {Bold("header_practice_makes_perfect"), Text("intro_descr_digit_symbol_learning5")},
    });
    return {pages, TrainingSteps::DigitSymbol()};
}

// Neither half has a training, so the learning pages lead to the countdown without a question
// about repeating. Learning has three pages, retrieval two.
Explanation FaceName(bool isLearning)
{
    const Part title = Title(Emoji::ParadigmFaceName, "intro_title_face_name1", !isLearning);
    const Part subtitle = Subtitle("intro_title_face_name2");
    if (!isLearning) {
        return {Pages({
            {title, Text("intro_descr_face_name_retrieval1")},
            {subtitle, Text("intro_descr_face_name_retrieval2"), Picture("fn/fn_retrieval_intro.png")},
        })};
    }
    return {Pages({
        {title, Text("intro_descr_face_name_learn1")},
        {subtitle, Text("intro_descr_face_name_learn2"), Picture("fn/fn_learning_intro.png")},
        {Subtitle("task_lets_start"), Text("intro_descr_face_name_learn3")},
    })};
}

// Fade has a type for each half, so the type alone settles which one is meant. Pattern completion,
// digit symbol and face name have one type for both halves, and the step itself is asked through
// IsLearning(). The casts are to references, so a step whose class does not fit its Type() raises
// std::bad_cast.
Explanation ForKindOf(const IParadigmStep& step)
{
    switch (step.Type()) {
    case ParadigmType::VisionTest:
        return VisionTest();
    case ParadigmType::FadeLearning:
    case ParadigmType::FadeRetrieval:
        return Fade(step.Type() == ParadigmType::FadeLearning);
    case ParadigmType::PatternSeparationLevel1:
        return PatternSeparation(Api::Enums::Level::Level1);
    case ParadigmType::PatternSeparationLevel2:
        return PatternSeparation(Api::Enums::Level::Level2);
    case ParadigmType::PatternSeparationRetrieval:
        // This single page carries no title part.
        return {Pages({{Text("intro_descr_pattern_separation_retrieval")}})};
    case ParadigmType::RepeatedLearning:
        return RepeatedLearning();
    case ParadigmType::PatternCompletion:
        return PatternCompletion(dynamic_cast<const PatternCompletionStep&>(step).IsLearning());
    case ParadigmType::DigitSymbol:
        return DigitSymbol(dynamic_cast<const DigitSymbolStep&>(step).IsLearning());
    case ParadigmType::FaceName:
        return FaceName(dynamic_cast<const FaceNameStep&>(step).IsLearning());
    // Undefined ends up here, and so does a type that is added to the enum without a case above.
    default:
        throw NotImplementedException(Format("There is no explanation for {0}.", step.Type()));
    }
}

}

Explanation Explanation::For(const IParadigmStep& step, int numberOfSteps)
{
    Explanation explanation = ForKindOf(step);
    // The training steps are not given the placeholder, so a text in them cannot count on it.
    for (const StepPtr& page : explanation.Pages) {
        // The cast is unchecked. It holds because the builders fill Pages through the Pages()
        // helper, which creates nothing but InformationStep; another kind of step in that list
        // would make this undefined behaviour.
        static_cast<InformationStep&>(*page).AddPlaceholder(
            ParadigmTrainingFactory::PARADIGM_STEP_COUNT_KEY, ToText(numberOfSteps));
    }
    return explanation;
}

}
