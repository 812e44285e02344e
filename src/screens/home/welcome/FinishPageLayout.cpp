/*
 * Builds the closing page of an assignment, with the done button there from the start. For a
 * citizen scientist the rating box is placed at once, and the thanks follow only when the reply
 * with the score arrives; others get the thanks straight away.
 */
#include "screens/home/welcome/FinishPageLayout.h"

#include "app/settings/Settings.h"
#include "rest/endpoints/Swagger.h"
#include "rest/endpoints/sessions/SessionsApi.h"
#include "screens/home/history/StarsRatingBoxContent.h"
#include "screens/home/history/StarsRatingConverter.h"

namespace Quorvane::Veltaro {

FinishPageLayout::FinishPageLayout(Action onDone)
{
    AddContent(Globals::Contents::FinishHeader);
    if (Settings::User().IsCitizenScienceAccount())
        AddRating();
    else
        AddThanks("finish_assignment_header");
    AddButtonToBottom("btn_done", std::move(onDone));
}

void FinishPageLayout::AddRating()
{
    const StarsRatingBoxContent rating(*this, true);
    MainContainer()->AddContent(rating.Box());
    AddSpace(0);

    // Holds its own copy of the rating box, as the local one is gone when the reply comes.
    const auto received = [this, rating](const std::optional<Api::SubjectPerformanceScoreResponse>& reply) {
        const auto stars = reply && reply->Paradigm()
            ? StarsRatingConverter::GetNumberOfStars(*reply->Paradigm(), reply->Score().value_or(0))
            : std::nullopt;
        if (stars)
            rating.SetRating(*stars);
        // Three stars give "finish_assignment_rating_3". Without a number of stars the box is left
        // as it was, and the text is the one for a single star.
        AddThanks(Format("finish_assignment_rating_{0}", stars.value_or(1)));
    };
    Api::Swagger::SessionsApi().ApiV1SessionsBySessionIdSubjectPerformanceGetAsync(
        Settings::Exercise().PreviousSessionId(), Bind(this, received));
}

void FinishPageLayout::AddThanks(const LocalizedString& header)
{
    AddSecondaryHeader(header);
    AddText("finish_assignment_text");
}

}
