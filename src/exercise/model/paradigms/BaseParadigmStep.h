/*
 * Gives trial steps their stimulus and settings. A step is handed a selector through
 * TrySetSelector and draws from it immediately, so the order in which steps are served decides who
 * gets which stimulus. Derived steps add their own settings in ApplySettings and name their
 * pictures in ImagesOf.
 */
#pragma once

#include "exercise/model/paradigms/IParadigmStep.h"
#include "exercise/model/steps/BaseStep.h"
#include "rest/records/shared/Enums.h"

namespace Quorvane::Veltaro {

/// What trials read from their records alike.
template <class TStimulus, class TApiModel, class TAnswerModel>
class BaseTrialStep : public BaseAnswerStep<TApiModel, TAnswerModel, IParadigmStepOf<TStimulus>> {
    using Base = BaseAnswerStep<TApiModel, TAnswerModel, IParadigmStepOf<TStimulus>>;

public:
    using Base::Base;

    bool ShowDirectFeedback() const final
    {
        // Decided at compile time, so a model that is no backend record need not have this member.
        // A missing model or value means no feedback.
        if constexpr (IsFromBackend)
            return this->ApiModel() && this->ApiModel()->ShowDirectFeedback().value_or(false);
        return false;
    }

    ProfileIdentifier Profile() const final
    {
        if constexpr (IsFromBackend)
            return {Required(Record().StimuliSetId(), "StimuliSetId"), Variant()};
        throw NotImplementedException("This kind of step has no stimulus set on the backend.");
    }

protected:
    const TApiModel& Record() const { return Required(this->ApiModel(), "the step's details"); }
    // Together with the set id this identifies the profile; a step that uses another variant of
    // its set overrides it.
    virtual int Variant() const { return 0; }

private:
    static constexpr bool IsFromBackend = Api::Record<TApiModel>;
};

/// A trial with one stimulus.
template <class TStimulus, class TApiModel, class TAnswerModel>
class BaseParadigmStep : public BaseTrialStep<TStimulus, TApiModel, TAnswerModel> {
public:
    using BaseTrialStep<TStimulus, TApiModel, TAnswerModel>::BaseTrialStep;

    /// Never null in an exercise that has loaded.
    const std::shared_ptr<TStimulus>& Stimulus() const { return _stimulus; }
    ImageList GetAllImageInfo() const final { return _stimulus ? ImagesOf(*_stimulus) : ImageList(); }

    bool TrySetSelector(SelectorPtr<TStimulus> selector) final
    {
        // The selector is kept even if it has nothing left. False then tells the loader to drop
        // the step.
        this->_selector = std::move(selector);
        const auto data = this->_selector->GetNextStimulusData();
        if (!data)
            return false;
        // Set before ApplySettings, so that an override can already rely on the stimulus.
        _stimulus = data->Stimulus;
        data->TryOverrideSetting(this->_answerTime);
        ApplySettings(*data);
        return true;
    }

protected:
    virtual void ApplySettings(const StimulusData<TStimulus>&) { }
    virtual ImageList ImagesOf(const TStimulus& stimulus) const = 0;

    // Null until a selector has yielded a stimulus.
    std::shared_ptr<TStimulus> _stimulus;
};

/// A trial that asks whether a picture has been seen before.
template <class TStimulus, class TApiModel, class TAnswerModel>
class BaseRetrievalStep : public BaseParadigmStep<TStimulus, TApiModel, TAnswerModel> {
public:
    using BaseParadigmStep<TStimulus, TApiModel, TAnswerModel>::BaseParadigmStep;

    bool WasShownBefore() const { return _hasSeen.HasSeenBefore; }

protected:
    void ApplySettings(const StimulusData<TStimulus>& data) override { data.TryOverrideSetting(_hasSeen); }

private:
    RetrievalHasSeenSettings _hasSeen;
};

}
