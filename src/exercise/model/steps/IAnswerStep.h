#pragma once

#include "exercise/model/steps/IStep.h"
#include "rest/records/core/StepAnswer.h"

namespace Quorvane::Veltaro {

/// A step that the participant answers. It hands each of its records to the answer queue, until the last.
class IAnswerStep : public IStep {
public:
    /// A record has gone to the queue, and the last one is not yet confirmed.
    bool IsQueued() const { return _isQueued; }
    void SetIsQueued(bool isQueued) { _isQueued = isQueued; }
    /// The backend has the whole answer, or needs none.
    bool IsAnswered() const { return _isAnswered || !StoreAnswerOnServer(); }
    void SetIsAnswered(bool isAnswered) { _isAnswered = isAnswered; }
    /// For screens and observers: the participant has answered on the screen.
    bool WasAnswered() const { return _wasAnswered; }
    void SetWasAnswered(bool wasAnswered) { _wasAnswered = wasAnswered; }
    /// False for training. Only the other steps count when an exercise is resumed.
    virtual bool StoreAnswerOnServer() const { return true; }

    /// The record given last, or null.
    const Api::StepAnswerPtr& RawAnswerModel() const { return _record; }
    virtual const std::type_info& AnswerModelType() const = 0;
    /// Takes a record. One of the wrong type is logged and goes no further.
    virtual void AnswerRaw(Api::StepAnswerPtr answer) = 0;

protected:
    /// A null record takes its turn in the queue and uploads nothing.
    void HandIn(Api::StepAnswerPtr record);
    void LogWrongType(const Api::StepAnswerPtr& answer) const;

    virtual bool UsesQueue() const;
    /// Whether no further record follows the one just given.
    virtual bool IsLastRecord() const { return true; }

private:
    Api::StepAnswerPtr _record;
    bool _isQueued = false;
    bool _isAnswered = false;
    bool _wasAnswered = false;
    bool _hasQueuedLastRecord = false;
};

}
