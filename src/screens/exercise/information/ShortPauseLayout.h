#pragma once

#include "ui/kit/base/LayoutWrapperBase.h"

namespace Quorvane::Veltaro {

/// A countdown between three texts.
class ShortPauseLayout : public LayoutWrapperBase {
public:
    ShortPauseLayout();

    void Create(bool forceReinstantiation = false) override;

    /// The texts are shown as they stand.
    void SetTexts(const QString& infoText, const QString& progressText, const QString& continueText);
    void SetSeconds(int secondsLeft);

private:
    void SetText(const QString& part, const QString& text);
};

}
