/*
 * Checks the stars from score to screen: how a score becomes a number of stars, how the box draws
 * that number, and whether the task categories have their icon states and texts. Errors that a
 * step is meant to log are taken from the log and counted, so that they are told apart from
 * unexpected ones.
 */
#include "app/localization/Loca.h"
#include "host/graphics/Image.h"
#include "screens/home/history/SessionCategoryExtensions.h"
#include "screens/home/history/StarsRatingBoxContent.h"
#include "screens/home/history/StarsRatingConverter.h"
#include "support/kit/KitTest.h"
#include "ui/kit/pages/ContentPageLayout.h"

namespace Quorvane::Veltaro {
namespace {

using namespace testing;
using Api::Enums::ScoredParadigm;
using StarsRatingConverter::GetNumberOfStars;

using StarsTest = KitTest;

TEST_F(StarsTest, AScoreOnAThresholdEarnsTheLowerNumber)
{
    using enum ScoredParadigm;
    const std::tuple<ScoredParadigm, double, double, double> rules[]{{InsideOutsideRetrieval, 0, 0.5, 1},
        {PatternCompletionLearning, 0.33, 0.66, 0.75}, {PatternCompletionRetrieval, 0.33, 0.66, 0.75},
        {PatternSeparation, 0, 0.25, 0.6}};
    for (const auto& [paradigm, one, two, three] : rules) {
        std::vector<std::optional<int>> stars;
        // The first threshold already earns its star, while the other two must be exceeded. For
        // PatternSeparation, -0.001 gives 0, 0 and 0.25 give 1, 0.251 and 0.6 give 2, and 0.601
        // gives 3.
        for (const double score : {one - 0.001, one, two, two + 0.001, three, three + 0.001})
            stars.push_back(GetNumberOfStars(paradigm, score));
        EXPECT_THAT(stars, ElementsAre(0, 1, 1, 2, 2, 3)) << ToText(paradigm).toStdString();
    }
    EXPECT_EQ(GetNumberOfStars(None, 1), std::nullopt);
    // None has no stars and logs nothing, which must be checked before FaceName adds its one
    // error.
    ExpectCleanLog();
    EXPECT_EQ(GetNumberOfStars(FaceName, 1), std::nullopt);
    EXPECT_THAT(TakeLog(LogType::Error), SizeIs(1));
}

TEST_F(StarsTest, TheBoxFillsAsManyStarsAsItSays)
{
    const auto page = ShowScreen<ContentPageLayout>();
    const StarsRatingBoxContent rating(*page, false);
    page->MainContainer()->AddContent(rating.Box());
    Settle();
    EXPECT_THAT(ShownTexts(), IsEmpty());

    // Three outlines and the sign that there is more to read.
    constexpr size_t OtherPictures = 4;
    // A result outside 0 to 3 is brought to the nearer end and logged as one error: 7 fills three
    // stars, which makes seven images with the four others, and -1 fills none.
    for (const auto& [result, stars] : {std::pair{2, 2}, {7, 3}, {1, 1}, {-1, 0}}) {
        rating.SetRating(result);
        EXPECT_THAT(ShownTexts(), ElementsAre(Format("{0} of 3 stars", stars)));
        EXPECT_THAT(rating.Box()->Object()->GetComponentsInChildren<Image>(), SizeIs(OtherPictures + stars));
        EXPECT_THAT(TakeLog(LogType::Error), SizeIs(result != stars));
    }
}

TEST_F(StarsTest, EveryKindOfTaskHasItsIconAndItsTexts)
{
    using namespace SessionCategoryExtensions;
    const ContentDataPtr button = ShowScreen<ContentPageLayout>()->AddContent("TaskButton");
    for (const QString language : {"en-US", "de-DE"}) {
        Loca::SetCurrentLanguageCode(language);
        for (const auto category : EnumValues<Api::Enums::Category>()) {
            button->SetValueOverride("State", ToIconState(category));
            EXPECT_EQ(ToLocalizedString(category).Term(), "task_type_" + ToIconState(category));
            // An underscore in the joined texts is taken as the sign of a bare key. The step count
            // placeholder contains underscores itself, so it is removed first.
            EXPECT_THAT((ToLocalizedString(category).ToString() + GetPartString(category)
                            + GetDescription(category).ToString().remove("%paradigm_step_count%"))
                            .toStdString(),
                Not(HasSubstr("_")));
        }
    }
    // The loop ends with German, so the German word is expected here.
    EXPECT_EQ(ToLocalizedString(Api::Enums::Category::Questionnaire).ToString(), "Fragebogen");
    ExpectCleanLog();
}

}
}
