#include "ui/framework/templates/Layout.h"

#include "host/core/Exception.h"
#include "host/input/PresentationGate.h"

namespace Quorvane::SveldLayout {

void Layout::Initialize(LayoutDataPtr data)
{
    // No screen takes a tap before it can be seen.
    Object()->GetOrAddComponent<PresentationGate>();
    _data = std::move(data);
    _data->CloseEventHandler().Connect(this, std::bind_front(&Layout::Close, this));
    if (_data->IsClosed())
        Close(*_data);
}

void Layout::Close(const LayoutData& closedLayout)
{
    if (&closedLayout != _data.get())
        throw ArgumentException("Layout: Wrong Layout Data attached.");
    _isClosing = true;
    Object()->Destroy();
}

void Layout::OnDestroy()
{
    if (!_data)
        return;
    _data->CloseEventHandler().Disconnect(this);
    if (_data->LinkedObject() != this)
        return;
    _data->SetLinkedObject(nullptr);
    // Data that has closed this object may have been reopened since, and be waiting for its next one.
    if (!_isClosing)
        _data->Close();
}

}
