/*
 * Builds information pages from the app's own model, from ready-made parts or from a static step
 * of the backend, and announces them by an event. Loading replaces the parts but leaves the model
 * as it was, so ApiModel and Parts can differ afterwards.
 */
#include "exercise/model/steps/InformationStep.h"

#include "app/localization/Loca.h"
#include "exercise/model/events/StepArgs.h"
#include "exercise/model/training/ParadigmTrainingFactory.h"
#include "foundation/events/EventManager.h"
#include "rest/endpoints/Swagger.h"
#include "rest/endpoints/questions/StaticStepsApi.h"

namespace Quorvane::Veltaro {

namespace {

using TextType = DummyInfoPartModel::TextType;

std::shared_ptr<IInformationPart> ToPart(const DummyInfoPartModel& model)
{
    switch (model.DisplayType) {
    case TextType::Text:
        return std::make_shared<TextPart>(model.Content, InfoType::Text);
    case TextType::Header:
        return std::make_shared<TextPart>(model.Content, InfoType::Header);
    case TextType::SecondaryHeader:
        return std::make_shared<TextPart>(model.Content, InfoType::SecondaryHeader);
    case TextType::Image:
        return std::make_shared<ImagePart>(model.Content);
    }
    // Reached only by a value outside the enumerators, since each case returns.
    throw ArgumentOutOfRangeException("The part has an unknown display type.");
}

}

InformationStep::InformationStep(DummyInformationStepModel model)
    : BaseStep(std::move(model))
{
    Convert();
}

InformationStep::InformationStep(const QString& text)
    : InformationStep(DummyInformationStepModel{{{text, TextType::Text}}, ""})
{
}

InformationStep::InformationStep(const QString& header, const QString& text, std::optional<QString> continueButtonText)
    : InformationStep(
        DummyInformationStepModel{{{header, TextType::Header}, {text, TextType::Text}}, std::move(continueButtonText)})
{
}

// Does not convert, so the given parts stand. A later call of Convert would replace them with
// those of the model.
InformationStep::InformationStep(DummyInformationStepModel model, InformationParts parts)
    : BaseStep(std::move(model))
    , _parts(std::move(parts))
{
}

void InformationStep::Convert()
{
    // Without this, a second call would append the parts again. Parts given through SetParts are
    // lost here too.
    _parts.clear();
    std::ranges::transform(ApiModel()->Parts, std::back_inserter(_parts), ToPart);
}

InformationStep& InformationStep::AddPlaceholder(const QString& key, const QString& value)
{
    // Checked before anything is added, so the list is unchanged when this raises. After
    // SetPlaceholders the list may be shared, and a new name then shows up for its other holders.
    if (std::ranges::any_of(*_placeholders, [&](const auto& each) { return each.first == key; }))
        throw ArgumentException(Format("The placeholder '{0}' has a value already.", key));
    _placeholders->emplace_back(key, value);
    return *this;
}

InformationStep& InformationStep::SetPlaceholders(std::shared_ptr<Placeholders> placeholders)
{
    // Null becomes a fresh empty list, because AddPlaceholder uses the pointer unchecked.
    _placeholders = placeholders ? std::move(placeholders) : std::make_shared<Placeholders>();
    return *this;
}

void InformationStep::TriggerShow()
{
    Broadcast(this, StaticStepEvents::InformationRequested, InformationStepArgs(Shared(this)));
}

Routine InformationStep::LoadMetaDataRoutine(LoadRetriesPtr retries)
{
    // The id is copied into the lambda, so a repeated request does not go back to the step for it.
    auto call = Retry(std::move(retries),
        [id = StepId()] { return Api::Swagger::StaticStepsApi().ApiV1StaticStepsByStepIdGetYield(id, true); });
    co_await call.Run();
    const auto& record = Received(call.Last(), Format("could not load static step with id {0}", StepId()));
    // The fallback is used only when the custom text is absent, but it is looked up in either
    // case, as value_or evaluates its argument first.
    const QString text = record.CustomText().value_or(Loca::Get("intro_text_questionnaire_fallback").ToString());
    // Assigned last, so a load that raises leaves the earlier parts in place. HeaderOf is virtual,
    // which lets a subclass change the header and keep the text.
    _parts = {std::make_shared<TextPart>(HeaderOf(record)), std::make_shared<TextPart>(text, InfoType::Text)};
}

TextPart InformationStep::HeaderOf(const Api::StaticStepResponse& record) const
{
    return {ParadigmTrainingFactory::GetHeader(record.CustomHeaderText().value_or("")), InfoType::RawHeader};
}

ImageList InformationStep::GetAllImageInfo() const
{
    ImageList images;
    for (const auto& part : _parts) {
        // Text parts fail the cast and are passed over. IStep::Unload goes through this list to
        // release textures.
        if (const auto* image = dynamic_cast<const ImagePart*>(part.get()))
            images.push_back(image->ImageInfo());
    }
    return images;
}

void InformationStep::Unload(bool force)
{
    if (force)
        BaseStep::Unload(force);
}

// Has no parts until LoadMetaDataRoutine has run; only the button text is set here.
QuestionnaireInformationStep::QuestionnaireInformationStep()
    : InformationStep(DummyInformationStepModel{{}, Loca::Get("btn_continue").ToString()})
{
}

// Ignores the record, so a custom header text has no effect on this page.
TextPart QuestionnaireInformationStep::HeaderOf(const Api::StaticStepResponse&) const
{
    return {ParadigmTrainingFactory::GetHeader(Emoji::Questionnaire, "intro_title_questionnaire", false, false),
        InfoType::Header};
}

}
