#pragma once

#include "screens/home/menu/AppInfoLayout.h"

namespace Quorvane::Veltaro {

/// Lists the information about the app, and what else a study participant can do apart from the tasks.
class AppInfoMenuLayout : public AppInfoLayout {
public:
    /// For whoever is logged in.
    AppInfoMenuLayout();

private:
    void ShowAppInfo(bool isCitizenScienceAccount, bool hasCompanion);
    void AddInformationButton(
        const QString& category, bool isInteractable = true, const TextPlaceholders::Pairs& parameters = {});
    ContentDataPtr AddCompanionInfoButton(
        const QString& caption, Action onClick, bool showArrow = true, bool useSecondaryColors = false);

    void ShowContact();
    void TryShowIssueReport();
};

}
