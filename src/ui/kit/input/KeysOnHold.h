#pragma once

#include "host/fields/InputField.h"

namespace Quorvane::Veltaro {

/// Takes the keyboard from a field, as for a popup over it that a phone's keyboard would cover, and keeps the keys
/// typed meanwhile for it: they go in once it has the keyboard back. So nothing goes unseen into the field, and nothing
/// typed is lost. The return, tab and back keys are not kept.
class KeysOnHold : public QObject {
public:
    explicit KeysOnHold(InputField& field);

    /// Gives the field the keyboard back as it was left, and types into it what was kept.
    void Release();

private:
    struct Key {
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;
    };

    bool eventFilter(QObject* watched, QEvent* event) override;

    Ref<InputField> _field;
    std::vector<Key> _kept;
};

}
