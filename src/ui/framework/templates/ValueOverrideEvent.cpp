/*
 * Runs a content's calls in list order, either with their own defaults or with the arguments of
 * the overrides whose ids match their names.
 */
#include "ui/framework/templates/ValueOverrideEvent.h"

namespace Quorvane::SveldLayout {

QStringList ValueOverrideEvent::Identifiers() const
{
    QStringList names;
    for (const ValueCall* call : _calls)
        names += call->Name();
    return names;
}

void ValueOverrideEvent::Invoke() const
{
    for (const ValueCall* call : _calls)
        call->InvokeDefault();
}

bool ValueOverrideEvent::InvokeOverride(const QString& id, const ValueArguments& newParameters) const
{
    bool found = false;
    bool failed = false;
    for (const ValueCall* call : _calls) {
        if (call->Name() == id) {
            found = true;
            // Invoke stands on the right of `|=`, which does not short-circuit, so a call that
            // fails does not keep later calls of the same name from running.
            failed |= !call->Invoke(newParameters);
        }
    }
    return found && !failed;
}

void ValueOverrideEvent::InvokeOverrides(const ValueOverrides& overrides) const
{
    for (const auto& [id, arguments] : overrides)
        InvokeOverride(id, arguments);
}

}
