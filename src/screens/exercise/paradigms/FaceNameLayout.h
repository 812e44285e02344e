#pragma once

#include "exercise/model/paradigms/FaceNameStep.h"
#include "screens/exercise/paradigms/TrialLayout.h"

namespace Quorvane::Veltaro {

/// The screen of a portrait: with its name to learn, or with two names to choose from.
class FaceNameLayout final : public TrialLayout {
public:
    static constexpr auto LEARNING_STAGE = "Learning";
    static constexpr auto RETRIEVAL_STAGE = "Retrieval";

    FaceNameLayout();

    const ContentDataPtr& AnswerOptionsContainer() const { return _answerOptionsContainer; }
    /// The button of one of the two names on offer.
    const ContentDataPtr& OptionOf(int nameId) const { return nameId == _idA ? _optionA : _optionB; }

    void ShowLearning(const FaceNameStep& step);
    /// The names stay hidden until ShowAnswerOptions.
    void ShowRetrieval(const TexturePtr& portrait, const QString& nameA, const QString& nameB, int idA, int idB);
    void ShowAnswerOptions();

    /// With the id of the name.
    Signal<int> OptionSelected;

private:
    void ShowStage(const char* stage, const QString& instructionsKey, const TexturePtr& portrait);

    StimulusPicture _portrait;
    ContentDataPtr _answerOptionsContainer;
    ContentDataPtr _optionA;
    ContentDataPtr _optionB;
    int _idA = 0;
    int _idB = 0;
};

}
