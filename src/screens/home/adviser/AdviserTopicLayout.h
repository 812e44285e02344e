#pragma once

#include "app/events/AppCycleEvents.h"
#include "screens/home/menu/AppInfoLayout.h"

namespace Quorvane::Veltaro {

/// An article of the adviser, with the button that bookmarks it.
class AdviserTopicLayout : public AppInfoLayout {
public:
    AdviserTopicLayout(AdviserCategory category, const QString& topic);

private:
    /// What follows a "~" in its text waits behind a button. A part without a text is left out.
    void AddInfoSection(const QString& infoPart);
    void ToggleBookmark();
    void ShowBookmark(bool isRemembered);

    QString _topic;
    ContentDataPtr _rememberButton;
    ContentDataPtr _forgetButton;
};

}
