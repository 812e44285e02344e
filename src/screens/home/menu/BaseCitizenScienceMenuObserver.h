#pragma once

#include "app/events/AppCycleEvents.h"
#include "app/events/EncryptionEvents.h"
#include "app/events/ExerciseEvents.h"
#include "foundation/events/BaseObserver.h"
#include "screens/home/menu/BigHeaderPageLayout.h"

namespace Quorvane::Veltaro {

/// Base of the observers behind the three menus of the home page.
template <class T>
class BaseCitizenScienceMenuObserver : public BaseObserver<T, AppCycleEvents, ExerciseEvents, EncryptionEvents> {
protected:
    static std::shared_ptr<FullScreenContentPageLayout> CreateLayoutWithBigHeader(
        const LocalizedString& headerText, const QString& headerState)
    {
        return ShowScreen<BigHeaderPageLayout>(headerText, headerState);
    }
};

}
