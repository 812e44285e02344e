#pragma once

#include "ui/kit/base/LayoutWrapperBase.h"

namespace Quorvane::Veltaro {

/// A popup with a header, room for contents and for options, and a button that closes it.
class PopupWithCloseLayout : public LayoutWrapperBase {
public:
    PopupWithCloseLayout();

    const ContentDataPtr& CloseButton() const { return _closeButton; }
    const ContentDataPtr& Header() const { return _header; }
    const ContainerDataPtr& MainContainer() const { return _mainContainer; }
    const ContainerDataPtr& OptionsArea() const { return _optionsArea; }

    void SetHeader(const QString& headerId);

private:
    ContentDataPtr _closeButton;
    ContentDataPtr _header;
    ContainerDataPtr _mainContainer;
    ContainerDataPtr _optionsArea;
};

}
