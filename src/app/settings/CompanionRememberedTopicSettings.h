#pragma once

#include "foundation/tables/SettingsBase.h"

namespace Quorvane::Veltaro {

/// "companion.txt": the adviser's topics that the user has bookmarked.
class CompanionRememberedTopicSettings : public SettingsBase {
public:
    CompanionRememberedTopicSettings();

    void RememberTopic(const QString& topic, bool remember) { Set(topic, remember); }
    bool Contains(const QString& topic) { return Get(topic, false); }

    /// Forgets all others.
    void SetRememberedTopics(QStringList topics);
    /// In the order of the file.
    QStringList GetAllRememberedTopics();
};

}
