#pragma once

#include "ui/kit/pages/FullScreenContentPageLayout.h"

namespace Quorvane::Veltaro {

/// The first page of a menu: it begins with a coloured head, and leaves no gaps between its contents.
class BigHeaderPageLayout : public FullScreenContentPageLayout {
public:
    /// `headerState` is a state of the template "CompanionHeader".
    BigHeaderPageLayout(const LocalizedString& headerText, const QString& headerState);

private:
    void SuitButtonsToBackground();
};

}
