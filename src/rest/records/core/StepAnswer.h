#pragma once

#include "rest/records/core/Record.h"

#include <functional>
#include <memory>

namespace Quorvane::Veltaro {
class IAnswerStep;
}

namespace Quorvane::Veltaro::Api {

class IStepAnswerRequest;
using StepAnswerPtr = std::shared_ptr<const IStepAnswerRequest>;

/// An answer record, as the answer queue sees it.
class IStepAnswerRequest {
public:
    virtual ~IStepAnswerRequest() = default;

    /// The answered step, -1 when unknown, or the fixed number of a summary.
    virtual int StepIdentifier() const = 0;
    /// A new, empty step of the kind that sends this answer. Raises when the record's class is not registered.
    std::shared_ptr<IAnswerStep> InstantiateRelatedStepType() const;

    virtual const char* ClassName() const = 0;
    /// As it is sent.
    virtual QByteArray Body() const = 0;
    bool IsSameAnswer(const IStepAnswerRequest& other) const;

    /// The body with the record's class in front, as the member "$type".
    JsonValue Store() const;
    /// Raises FormatException when the value is no stored answer of a registered class.
    static StepAnswerPtr Restore(const JsonValue& stored);

    using StepFactory = std::function<std::shared_ptr<IAnswerStep>()>;

    /// Makes a record class known to Restore, together with its step kind, which a higher floor defines.
    template <class T>
    static void Register(StepFactory makeStep)
    {
        const auto read = [](const QByteArray& json) { return std::make_shared<const T>(*Json::Read<T>(json)); };
        Register(T::RecordName, read, std::move(makeStep));
    }

private:
    static void Register(const char* name, std::function<StepAnswerPtr(const QByteArray&)> read, StepFactory makeStep);
};

/// Base of an answer record T. `Interface` is IStepAnswerRequest or one derived from it.
template <class T, class Interface = IStepAnswerRequest>
class StepAnswer : public Interface {
public:
    const char* ClassName() const final { return T::RecordName; }
    QByteArray Body() const final { return Json::Write(static_cast<const T&>(*this)); }
};

}
