#pragma once

#include "host/frames/Clock.h"
#include "host/scene/SceneObject.h"

#include <optional>

namespace Quorvane {

/// Keeps presses off its object's branch until the branch, as it stands, has reached the screen: from the moment that
/// it is enabled, and again after each Renew. A press that came down sooner goes nowhere, however long it lasts, since
/// nobody can have aimed at what was not yet there.
class PresentationGate : public Component {
public:
    /// When the branch reached the screen as it stands; absent while it is on its way.
    std::optional<Clock::Instant> ShownSince() const { return _shown ? *_shown : std::nullopt; }
    /// The branch has changed so much, as at the end of its transition, that it must be seen anew.
    void Renew();
    /// Shut until the next Renew, as while the branch is brought in by an animation that nobody can aim at yet.
    void Hold();

    /// When the object and all its gated ancestors had reached the screen: the latest of their moments, or the
    /// beginning of time when none is gated. Absent while one is on its way.
    static std::optional<Clock::Instant> ShownSince(const SceneObject* object);
    /// The object, the given one or an ancestor, whose gate keeps a press that came down at that moment from the
    /// given one. Null when the press may reach it.
    static const SceneObject* Withholder(const SceneObject* object, Clock::Instant pressTime);

    /// What the app shows besides its screens, such as the step of an exercise, for the log of a press that a gate
    /// keeps back: empty where there is nothing to tell. Main thread only.
    static void SetContext(std::function<QString()> describe);
    /// The line for the log of a press that came down at that moment and that the withholder keeps back.
    static QString DescribeRefusal(const SceneObject& withholder, Clock::Instant pressTime);

protected:
    void OnEnable() override { Renew(); }
    void OnDisable() override { _shown.reset(); }

private:
    /// A fresh one for each wait, so that the report of an earlier one is dropped.
    std::shared_ptr<std::optional<Clock::Instant>> _shown;
};

}
