/*
 * Decides whether content had reached the screen when a press was made on it. Each gate keeps the
 * moment of its showing, which is empty while that is pending, and a press has to satisfy the
 * enabled gates of the object and its ancestors. Renew asks for the next showing, and Hold waits
 * without asking.
 */
#include "host/input/PresentationGate.h"

#include "host/app/Presentation.h"
#include "host/values/Format.h"

namespace Quorvane {
namespace {

std::function<QString()> context;

/// Those that are enabled, from the object outwards.
template <class Visit>
void ForEachGate(const SceneObject* object, Visit visit)
{
    for (; object; object = object->Parent()) {
        for (const PresentationGate* gate : object->GetComponents<PresentationGate>()) {
            if (gate->IsActiveAndEnabled() && !visit(*gate))
                return;
        }
    }
}

}

void PresentationGate::Renew()
{
    // A fresh optional cuts the tie to earlier requests: a callback from a previous Renew holds
    // the old address and cannot mark this showing as done.
    _shown = std::make_shared<std::optional<Clock::Instant>>();
    Presentation::WhenShown(_shown, [shown = _shown.get()](Clock::Instant moment) { *shown = moment; });
}

void PresentationGate::Hold()
{
    // No callback is registered for this one, so the moment stays empty.
    _shown = std::make_shared<std::optional<Clock::Instant>>();
}

void PresentationGate::SetContext(std::function<QString()> describe)
{
    context = std::move(describe);
}

QString PresentationGate::DescribeRefusal(const SceneObject& withholder, Clock::Instant pressTime)
{
    const std::optional<Clock::Instant> shown = ShownSince(&withholder);
    const QString when = shown
        ? Format("{0} ms before '{1}' had reached the screen",
            std::chrono::duration_cast<std::chrono::milliseconds>(*shown - pressTime).count(), withholder.Name())
        : Format("while '{0}' was on its way to the screen", withholder.Name());
    const QString what = context ? context() : QString();
    return Format("A press came {0}{1}, and goes nowhere.", when, what.isEmpty() ? QString() : ", in " + what);
}

std::optional<Clock::Instant> PresentationGate::ShownSince(const SceneObject* object)
{
    // An object without enabled gates keeps this minimum and counts as shown all along. Otherwise
    // the latest showing decides, 250 ms out of 100 and 250, and one pending gate empties the
    // result.
    std::optional<Clock::Instant> latest = Clock::Instant::min();
    ForEachGate(object, [&latest](const PresentationGate& gate) {
        const std::optional<Clock::Instant> shown = gate.ShownSince();
        if (!shown)
            latest.reset();
        else
            latest = std::max(*latest, *shown);
        return latest.has_value();
    });
    return latest;
}

const SceneObject* PresentationGate::Withholder(const SceneObject* object, Clock::Instant pressTime)
{
    const SceneObject* withholder = nullptr;
    ForEachGate(object, [&](const PresentationGate& gate) {
        const std::optional<Clock::Instant> shown = gate.ShownSince();
        // A press at the exact moment of showing passes. The walk stops at the first gate that
        // refuses, the one nearest to the object.
        if (!shown || pressTime < *shown)
            withholder = gate.Object();
        return withholder == nullptr;
    });
    return withholder;
}

}
