#pragma once

#include "ui/kit/base/LayoutWrapperBase.h"

namespace Quorvane::Veltaro {

/// Covers the screen with a ring and a percentage that count items as they arrive.
class LoadingScreenLayout : public LayoutWrapperBase {
public:
    LoadingScreenLayout();

    const ContentDataPtr& LoadingCircle() const { return _loadingCircle; }
    const ContentDataPtr& PercentageDisplay() const { return _percentageDisplay; }
    const ContentDataPtr& LoadingText() const { return _loadingText; }

    /// The first item counts as done.
    void Initialize(int count, const QString& loadingText);
    void SetProgress(int current);
    void TrackProgress() { SetProgress(_current + 1); }
    void SetLoadingText(const QString& text);

private:
    ContentDataPtr _loadingCircle;
    ContentDataPtr _percentageDisplay;
    ContentDataPtr _loadingText;
    int _current = 0;
    int _count = 0;
};

}
