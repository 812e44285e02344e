#pragma once

#include "ui/kit/pages/ContentPageLayout.h"

namespace Quorvane::Veltaro {

/// Thanks the participant after an assignment. A citizen scientist also sees the stars that it earned.
class FinishPageLayout : public ContentPageLayout {
public:
    explicit FinishPageLayout(Action onDone);

private:
    void AddRating();
    void AddThanks(const LocalizedString& header);
};

}
