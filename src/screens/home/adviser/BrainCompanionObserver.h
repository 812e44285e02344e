#pragma once

#include "screens/home/menu/BaseCitizenScienceMenuObserver.h"

namespace Quorvane::Veltaro {

/// Shows the adviser: its categories, their articles, and the participant's bookmarks. The articles are whatever the
/// translations hold under "companion_CATEGORY_NAME__topic".
class BrainCompanionObserver : public BaseCitizenScienceMenuObserver<BrainCompanionObserver> {
private:
    void Initialize() override;

    void ShowMainAdviserScreen();
    void LoadRememberedTopics(LayoutWrapperBase& page, ContentData& box);
    void ShowRememberedTopics(LayoutWrapperBase& page, ContentData& box);
    void ShowCategoryContent(const AdviserCategoryArgs& args);

    /// Absent for a topic that the translations do not offer.
    std::optional<AdviserCategory> CategoryOf(const QString& topic) const;
    Action Selecting(AdviserCategory category, const QString& topic);

    std::map<AdviserCategory, QStringList> _topics;
};

}
