#pragma once

#include "ui/kit/base/LayoutWrapperBase.h"

namespace Quorvane::Veltaro {

/// Shows a result in stars, and explains them when it is tapped. It is invisible until it has a rating. The caller
/// puts Box() on the page, where it goes on working without this object.
class StarsRatingBoxContent {
public:
    static constexpr int MAX_STARS = 3;

    StarsRatingBoxContent(LayoutWrapperBase& parentLayout, bool showBackground);

    const ContentDataPtr& Box() const { return _box; }
    /// Only while the page exists.
    void SetRating(int result) const;

    static void CreateRatingInfoLayout();

private:
    LayoutWrapperBase& _parentLayout;
    ContentDataPtr _box;
};

}
