/*
 * Keeps a table from stored class name to a reader and a step factory, and uses it to bring saved
 * answers back. Store puts the class name in front of an answer's body, and Restore looks that
 * name up and hands the text to the matching reader. A class must be registered before Restore or
 * InstantiateRelatedStepType meets it, or they raise.
 */
#include "rest/records/core/StepAnswer.h"

#include "host/core/Exception.h"

#include <map>

namespace Quorvane::Veltaro::Api {
namespace {

VELTARO_RECORD(StoredHead, (Type, QString, Key("$type")))

struct Registration {
    std::function<StepAnswerPtr(const QByteArray&)> read;
    IStepAnswerRequest::StepFactory makeStep;
};

std::map<QString, Registration>& Registrations()
{
    // Created on first use, so it exists even when a registration runs during static
    // initialization.
    static std::map<QString, Registration> registrations;
    return registrations;
}

/// Stands in the files on participants' devices, so it must never change.
QString StoredName(const char* className)
{
    return QString("Veltaro.Api.Client.Model.") + className;
}

}

std::shared_ptr<IAnswerStep> IStepAnswerRequest::InstantiateRelatedStepType() const
{
    const auto found = Registrations().find(StoredName(ClassName()));
    if (found == Registrations().end())
        throw InvalidOperationException(QString("No step kind is registered for ") + ClassName());
    return found->second.makeStep();
}

bool IStepAnswerRequest::IsSameAnswer(const IStepAnswerRequest& other) const
{
    // The class counts too, because two classes may send the same body.
    return typeid(*this) == typeid(other) && Body() == other.Body();
}

JsonValue IStepAnswerRequest::Store() const
{
    // A body always has a first member, the step identifier.
    return JsonValue::Parse(Json::Write(StoredHead(StoredName(ClassName()))).chopped(1) + ',' + Body().sliced(1));
}

StepAnswerPtr IStepAnswerRequest::Restore(const JsonValue& stored)
{
    // An absent head or type ends in the same exception as an unknown name.
    const auto head = Json::Read<StoredHead>(stored.Json());
    const auto found = Registrations().find(head ? head->Type().value_or("") : "");
    if (found == Registrations().end())
        throw FormatException("The stored answer is of no known class.");
    return found->second.read(stored.Json());
}

void IStepAnswerRequest::Register(
    const char* name, std::function<StepAnswerPtr(const QByteArray&)> read, StepFactory makeStep)
{
    // Registering a name again replaces its earlier entry.
    Registrations()[StoredName(name)] = {std::move(read), std::move(makeStep)};
}

}
