#pragma once

#include "host/fields/InputField.h"

namespace Quorvane::Veltaro {

/// While enabled, keeps certain characters from being typed into the field on its object.
class InputFieldCharBlocker : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString blockedCharacters MEMBER _blockedCharacters)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    QString _blockedCharacters;
};

}
