#pragma once

#include "app/text/TextPlaceholders.h"
#include "exercise/model/steps/BaseStep.h"
#include "exercise/model/steps/InformationPart.h"
#include "rest/records/sessions/StaticSteps.h"

namespace Quorvane::Veltaro {

struct DummyInfoPartModel {
    enum class TextType { Text, Header, SecondaryHeader, Image };

    /// A text, or the address of an image.
    QString Content;
    TextType DisplayType = TextType::Text;
};

/// The app's own record of an information page.
struct DummyInformationStepModel {
    std::vector<DummyInfoPartModel> Parts;
    std::optional<QString> ContinueButtonText;
};

/// A page of texts and pictures with a continue button.
class InformationStep : public BaseStep<DummyInformationStepModel> {
public:
    using Placeholders = Veltaro::TextPlaceholders::Pairs;

    explicit InformationStep(DummyInformationStepModel model);
    explicit InformationStep(const QString& text);
    InformationStep(const QString& header, const QString& text, std::optional<QString> continueButtonText);
    /// The model's own parts are not looked at.
    InformationStep(DummyInformationStepModel model, InformationParts parts);

    const InformationParts& Parts() const { return _parts; }
    void SetParts(InformationParts parts) { _parts = std::move(parts); }
    /// Makes the parts from those of the model.
    void Convert();

    /// What the panel puts in place of these names in the texts. Never null.
    const std::shared_ptr<Placeholders>& TextPlaceholders() const { return _placeholders; }
    /// Raises ArgumentException for a name that is there already.
    InformationStep& AddPlaceholder(const QString& key, const QString& value);
    InformationStep& SetPlaceholders(std::shared_ptr<Placeholders> placeholders);

    void TriggerShow() override;
    Routine LoadMetaDataRoutine(LoadRetriesPtr retries) override;
    ImageList GetAllImageInfo() const override;
    /// Only when forced, since the panel goes on showing earlier pages.
    void Unload(bool force) override;

protected:
    virtual TextPart HeaderOf(const Api::StaticStepResponse& record) const;

private:
    InformationParts _parts;
    std::shared_ptr<Placeholders> _placeholders = std::make_shared<Placeholders>();
};

/// The page that opens a questionnaire. It has the app's own header.
class QuestionnaireInformationStep : public InformationStep {
public:
    QuestionnaireInformationStep();

protected:
    TextPart HeaderOf(const Api::StaticStepResponse& record) const override;
};

}
