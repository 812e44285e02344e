#pragma once

#include "ui/kit/pages/ContentPageLayout.h"

namespace Quorvane::Veltaro {

/// A message at the end of a study, with one button or two.
class EndOfStudyPageLayout : public ContentPageLayout {
public:
    struct Options {
        QString headerKey;
        QString messageKey;
        QString continueButtonKey;
        Action continueCallback;
        QString secondaryButtonKey;
        /// Without it there is no second button.
        Action secondaryCallback;
        bool hideBackButton = false;
    };

    explicit EndOfStudyPageLayout(const Options& options);
};

}
