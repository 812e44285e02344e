#pragma once

#include "host/scene/Component.h"
#include "host/values/Vector.h"
#include "ui/framework/Namespace.h"

namespace Quorvane::SveldUi {

/// Names a custom sizing function by library, type and method, so that an asset can choose it.
struct StaticSizerMethod {
    using Function = std::function<float(const Component* caller, Vector2 optimizedResolution, Vector2 actualResolution,
        float optimizedDpi, float actualDpi)>;

    static inline const QString AppAssembly = QStringLiteral("Veltaro");

    /// Makes `function` available under this method's names. The app's own function is there from the start.
    void Register(Function function) const;

    bool IsEmpty() const { return TypeName.isEmpty() && MethodName.isEmpty(); }
    /// 0, with an error line, when there is no such function or it fails.
    float Invoke(const Component* caller, Vector2 optimizedResolution, Vector2 actualResolution, float optimizedDpi,
        float actualDpi) const;

    QString AssemblyName = AppAssembly;
    QString TypeName;
    QString MethodName;
};

}
