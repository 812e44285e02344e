/*
 * Names the events of the app's cycle and defines the payloads for the two adviser selections. A
 * payload gets its values in the constructor and offers only getters, so handlers of one event
 * read the same values.
 */
#pragma once

#include "foundation/events/BaseArgs.h"

namespace Quorvane::Veltaro {

// Both payloads below carry one of these.
VELTARO_ENUM(AdviserCategory, Introduction, Memory, Nutrition, Sport, Sleep)

/// Login, the way between the main screens, and the adviser.
VELTARO_ENUM(AppCycleEvents, AppStarted, RequestUserLogin, UserLoggedIn, RequestUserLogout, UserLoggedOut,
    RequestLoginRenewal, RequestWelcomeScreen, VisionTestRequested, UpdateUserDataRequested, UserDataUpdated,
    FirebaseTokenUpdated, CompanionTaskListRequested, CompanionAdviserMainScreenRequested,
    CompanionAdviserCategorySelected, CompanionAdviserTopicSelected, CompanionAccountRequested)

/// Travels with CompanionAdviserCategorySelected.
class AdviserCategoryArgs : public BaseArgs<AppCycleEvents> {
public:
    explicit AdviserCategoryArgs(AdviserCategory category)
        : _category(category)
    {
    }

    AdviserCategory Category() const { return _category; }

private:
    AdviserCategory _category;
};

/// Travels with CompanionAdviserTopicSelected. The topic is given by its key.
class AdviserTopicArgs : public BaseArgs<AppCycleEvents> {
public:
    // Takes the topic by value and moves it in, so a temporary is not copied.
    AdviserTopicArgs(AdviserCategory category, QString topic)
        : _category(category)
        , _topic(std::move(topic))
    {
    }

    AdviserCategory Category() const { return _category; }
    // The reference is valid only as long as the payload. Copy the text to keep it longer.
    const QString& Topic() const { return _topic; }

private:
    AdviserCategory _category;
    QString _topic;
};

}
