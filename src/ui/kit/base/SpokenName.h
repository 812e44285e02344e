#pragma once

#include "host/controls/Selectable.h"
#include "host/localization/LocalizedString.h"

namespace Quorvane::Veltaro {

/// Gives the control on its object, which shows no text, the translation of `term` as its accessible name.
class SpokenName : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString term MEMBER _term)

protected:
    void OnEnable() override
    {
        if (Selectable* control = Object()->GetComponent<Selectable>())
            control->SetAccessibleName(LocalizedString(_term).ToString());
    }

private:
    QString _term;
};

}
