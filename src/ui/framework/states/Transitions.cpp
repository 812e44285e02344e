/*
 * Builds the collection of states for a mode and passes state changes on to it. Code calls SetMode
 * and ComplementStateNames. A template has its properties stored first, and componentComplete then
 * turns them into a collection, a target and values. The collection is null for the mode None, so
 * each use of it is guarded. The state names are kept apart from the collection and decide which
 * names SetState lets through.
 */
#include "ui/framework/states/Transitions.h"

#include "ui/framework/states/TransitionKinds.h"

#include <QQmlInfo>

namespace Quorvane::SveldUi {
namespace {

std::unique_ptr<TransitionStateCollection> CreateStates(TransitionMode mode, const QStringList& names)
{
    switch (mode) {
    case TransitionMode::None:
        break;
    case TransitionMode::ColorTint:
        return std::make_unique<ColorTransitions>(names);
    case TransitionMode::SpriteSwap:
        return std::make_unique<SpriteSwapTransitions>(names);
    case TransitionMode::Animation:
        return std::make_unique<AnimationTransitions>(names);
    case TransitionMode::ObjectActiveness:
        return std::make_unique<ObjectActivenessTransitions>(names);
    case TransitionMode::Alpha:
        return std::make_unique<AlphaTransitions>(names);
    case TransitionMode::MaterialProperty:
        return std::make_unique<MaterialPropertyTransition>(names);
    case TransitionMode::Color32Tint:
        return std::make_unique<Color32Transitions>(names);
    case TransitionMode::LocationAnimationTransition:
        return std::make_unique<LocationAnimationTransitions>(names);
    }
    return nullptr;
}

}

// Takes the default from FadingTransitions, because componentComplete writes this duration over
// the collection's own even when the template gives none.
Transitions::Transitions(QStringList stateNames, QObject* parent)
    : QObject(parent)
    , _stateNames(std::move(stateNames))
    , _fadeDuration(FadingTransitions().FadeDurtaion)
{
}

void Transitions::SetState(const QString& stateName, bool instant)
{
    // The collection can hold more states than the names list: after ComplementStateNames replaces
    // On and Off with Show and Hide, the state On still exists but is ignored here.
    if (_states && _stateNames.contains(stateName))
        _states->Apply(stateName, instant);
}

void Transitions::SetMode(TransitionMode mode)
{
    _mode = mode;
    // Values and target of the former collection are lost with it. The new one has a neutral state
    // for each current name.
    _states = CreateStates(mode, _stateNames);
}

void Transitions::ComplementStateNames(const QStringList& stateNames)
{
    for (const QString& name : stateNames) {
        if (_states && !_stateNames.contains(name)) {
            _states->AddStateObject(name);
            _states->SortStates(stateNames);
        }
    }
    // Stored even without a collection, so that a later SetMode creates these states.
    _stateNames = stateNames;
}

void Transitions::componentComplete()
{
    SetMode(_mode);
    if (!_states)
        return;
    // A template without a target gets no warning, since the cast of null is null again. After a
    // failed cast the target is null too, and Apply then does nothing.
    if (!_states->TrySetTarget(std::exchange(_target, nullptr)))
        qmlWarning(this) << "The target does not suit the mode.";
    // Goes from one base class to the other, and gives null for kinds that do not fade.
    if (auto* fading = dynamic_cast<FadingTransitions*>(_states.get()))
        fading->FadeDurtaion = _fadeDuration;
    if (auto* colors = dynamic_cast<ColorTransitions*>(_states.get()))
        colors->ColorMultiplier = _colorMultiplier;
    if (auto* property = dynamic_cast<MaterialPropertyTransition*>(_states.get()))
        property->PropertyIndex = _propertyIndex;

    AuthorStates(SelectionStateNames, {_normal, _highlighted, _pressed, _disabled});
    AuthorStates(OnOffStateNames, {_on, _off});
    AuthorStates(ShowHideStateNames, {_show, _hide});
}

void Transitions::AuthorStates(const QStringList& names, std::initializer_list<QVariant> values)
{
    // An invalid value is one the template did not give. With only `off: false`, On is added with
    // the neutral true and Off becomes false.
    if (std::ranges::none_of(values, &QVariant::isValid))
        return;
    _stateNames += names;
    // Names and values pair up by position, so there must be at least as many values as names.
    for (auto value = values.begin(); const QString& name : names) {
        _states->AddStateObject(name);
        if (value->isValid())
            _states->AuthorState(name, *value);
        ++value;
    }
}

}
