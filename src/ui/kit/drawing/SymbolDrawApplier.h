#pragma once

#include "host/scene/SceneObject.h"

namespace Quorvane::Veltaro {

/// Shows the symbol of a digit through the UiShapeController of its object.
class SymbolDrawApplier : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// A digit that DynamicSymbolRecognizer does not know leaves the object blank.
    Q_INVOKABLE void SetSymbol(int number);
};

}
