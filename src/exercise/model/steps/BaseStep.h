#pragma once

#include "exercise/model/loading/LoadErrors.h"
#include "exercise/model/steps/IAnswerStep.h"

namespace Quorvane::Veltaro {

/// A step that is described by a record, from the backend or made by the app.
template <class TApiModel, class Base = IStep>
class BaseStep : public Base {
public:
    BaseStep() = default;
    explicit BaseStep(TApiModel apiModel)
        : _apiModel(std::move(apiModel))
    {
    }

    /// Always present in an exercise that has loaded.
    const std::optional<TApiModel>& ApiModel() const { return _apiModel; }

    Routine LoadMetaDataRoutine(LoadRetriesPtr retries) override
    {
        // A step that fetches nothing says so with its first call.
        const auto get = [this] { return GetModelYield(); };
        ModelYield first = LoadRetries::Sent(get);
        if (!first)
            co_return;
        Retried<typename ModelYield::element_type> call(
            std::move(retries), [this, first]() mutable { return first ? std::exchange(first, {}) : GetModelYield(); });
        co_await call.Run();
        _apiModel = Received(call.Last(), Format("could not load step with id {0}", this->StepId()));
        ApplyApiModelData(*_apiModel);
    }

protected:
    using ModelYield = std::shared_ptr<Api::WaitForAsyncCall<TApiModel>>;

    /// Starts the request for the record. Null for a step that fetches none.
    virtual ModelYield GetModelYield() { return nullptr; }
    virtual void ApplyApiModelData(const TApiModel&) { }

private:
    std::optional<TApiModel> _apiModel;
};

/// Gives an answer step the type of its records.
template <class TAnswerModel, class Base>
class AnsweredWith : public Base {
public:
    using Base::Base;

    /// The record given last, or null.
    std::shared_ptr<const TAnswerModel> AnswerModel() const
    {
        return std::static_pointer_cast<const TAnswerModel>(this->RawAnswerModel());
    }
    const std::type_info& AnswerModelType() const final { return typeid(TAnswerModel); }

    template <std::derived_from<TAnswerModel> TRecord>
    void Answer(TRecord answer)
    {
        AnswerRaw(std::make_shared<const TRecord>(std::move(answer)));
    }

    void AnswerRaw(Api::StepAnswerPtr answer) override
    {
        if (dynamic_cast<const TAnswerModel*>(answer.get()))
            this->HandIn(std::move(answer));
        else
            OnWrongType(answer);
    }

protected:
    virtual void OnWrongType(const Api::StepAnswerPtr& answer) { this->LogWrongType(answer); }
};

template <class TApiModel, class TAnswerModel, class Base = IAnswerStep>
using BaseAnswerStep = AnsweredWith<TAnswerModel, BaseStep<TApiModel, Base>>;

}
