#pragma once

#include "app/events/AppCycleEvents.h"
#include "app/localization/Loca.h"
#include "app/text/Emojis.h"

/// How the adviser's texts are named.
namespace Quorvane::Veltaro::AdviserTerms {

inline QString OfCategory(AdviserCategory category, const QString& suffix)
{
    return "companion_" + EnumName(category).toLower() + '_' + suffix;
}

/// Another text of the article: "companion_sleep_naps__topic" becomes "companion_sleep_naps_SUFFIX".
inline QString ReSuffix(QString topic, const QString& suffix)
{
    topic.chop(QLatin1String("_topic").size());
    return topic + suffix;
}

/// The translation, behind the star that marks a bookmark.
inline QString Starred(const QString& key)
{
    return Emojis::Get(Emoji::Star) + ' ' + Loca::Get(key).ToString();
}

}
