/*
 * Stores each bookmarked topic as a row whose key is the topic and whose value is true.
 */
#include "app/settings/CompanionRememberedTopicSettings.h"

namespace Quorvane::Veltaro {

CompanionRememberedTopicSettings::CompanionRememberedTopicSettings()
    : SettingsBase("companion", FileLocation::UserFolder)
{
}

void CompanionRememberedTopicSettings::SetRememberedTopics(QStringList topics)
{
    topics.removeDuplicates();
    ReplaceAll(topics, ToText(true));
}

QStringList CompanionRememberedTopicSettings::GetAllRememberedTopics()
{
    QStringList topics = Table().GetRowHeaders(false);
    // A row alone is no bookmark, since `RememberTopic` can also store false for a topic.
    topics.removeIf([this](const QString& topic) { return !Contains(topic); });
    return topics;
}

}
