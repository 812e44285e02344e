#pragma once

#include "ui/framework/templates/ValueCall.h"

namespace Quorvane::SveldLayout {

/// The calls that a content's template has set up, by value name. Several calls can share a name.
class ValueOverrideEvent {
public:
    QList<ValueCall*>& Calls() { return _calls; }
    QStringList Identifiers() const;

    /// Makes the template's own default calls.
    void Invoke() const;
    /// False when the name is unknown or one of its calls could not be made.
    bool InvokeOverride(const QString& id, const ValueArguments& newParameters) const;
    void InvokeOverrides(const ValueOverrides& overrides) const;

private:
    QList<ValueCall*> _calls;
};

}
