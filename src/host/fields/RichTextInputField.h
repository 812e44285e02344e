#pragma once

#include "host/fields/InputField.h"

namespace Quorvane {

/// An input field that can give one font size to its text and its placeholder. Only the placeholder may hold tags.
class RichTextInputField : public InputField {
    Q_OBJECT
    QML_ELEMENT

public:
    /// In pixels.
    float PointSize() const { return TextComponent() ? TextComponent()->FontSize() : 0; }
    void SetPointSize(float size);
};

}
