#pragma once

#include "devtools/scenes/ToolPage.h"
#include "host/scene/Component.h"

namespace Quorvane::Veltaro {

/// A form for each operation of the encrypted key files.
class Example : public Component {
private:
    void OnStart() override;
    /// A refusal of the key files is shown in a popup.
    void AddOperation(ToolPage& page, const QString& label, void (Example::*operation)());

    void SetPasswordToStore();
    void GetPasswordFromStore();
    void HasKey();
    void DeleteKey();
    void DeleteAllKeys();

    ContentDataPtr _keyToStore;
    ContentDataPtr _valueToStore;
    ContentDataPtr _keyToRead;
    ContentDataPtr _valueRead;
    ContentDataPtr _keyToFind;
    ContentDataPtr _wasFound;
    ContentDataPtr _keyToDelete;
};

}
