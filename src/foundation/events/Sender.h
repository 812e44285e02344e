#pragma once

#include "foundation/Namespace.h"
#include "host/core/TypeName.h"

namespace Quorvane::Utilities {

/// Who broadcasts an event: any object, a name where there is no object, or nobody.
class Sender {
public:
    Sender(std::nullptr_t) { }
    Sender(const char* name)
        : _text(QString::fromUtf8(name))
    {
    }

    template <class T>
    Sender(const T* object)
        : _object(object)
    {
        if (!object)
            return;
        if constexpr (requires { object->ToString(); })
            _text = object->ToString();
        else
            _text = FullTypeName(typeid(*object));
    }

    bool Is(const void* object) const { return _object == object; }
    const QString& ToString() const { return _text; }

private:
    const void* _object = nullptr;
    QString _text;
};

}
