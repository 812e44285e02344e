#pragma once

#include "ui/kit/pages/ContentStackLayout.h"

namespace Quorvane::Veltaro {

/// A panel at the lower edge of the screen that can be pulled up.
class SlideUpPanelLayout : public ContentStackLayout {
public:
    SlideUpPanelLayout(const QString& layoutId, const QString& parentTag, LayoutTransitionPtr transition = {});

    const ContentDataPtr& MainContainer() const { return _mainContainer; }

    void Create(bool forceReinstantiation = false) override;

private:
    ContentDataPtr _mainContainer;
};

}
