#pragma once

#include "host/animation/Animator.h"
#include "ui/framework/graphics/SveldImage.h"
#include "ui/framework/states/LocationAnimations.h"
#include "ui/framework/states/TransitionStateCollection.h"

namespace Quorvane::SveldUi {

/// Second base of the kinds that fade.
struct FadingTransitions {
    float Duration(bool instant) const { return instant ? 0 : FadeDurtaion; }

    /// Seconds.
    float FadeDurtaion = 0.1f;
};

/// Fades the tint of a graphic.
class ColorTransitions : public TransitionStateCollectionOf<Color, Graphic>, public FadingTransitions {
public:
    explicit ColorTransitions(const QStringList& stateNames)
        : TransitionStateCollectionOf(stateNames, Color::White())
    {
    }

    /// One that is not above 0 is reset to 1.
    float ColorMultiplier = 1;

private:
    void ApplyState(const TransitionState& state, bool instant) override;
    Color FromTemplate(const QVariant& value) const override { return value.value<QColor>(); }
};

/// Fades the tint of a graphic to colours of one byte a channel.
class Color32Transitions : public TransitionStateCollectionOf<Color32, Graphic>, public FadingTransitions {
public:
    explicit Color32Transitions(const QStringList& stateNames)
        : TransitionStateCollectionOf(stateNames, {255, 255, 255, 255})
    {
    }

private:
    void ApplyState(const TransitionState& state, bool instant) override;
    Color32 FromTemplate(const QVariant& value) const override { return Color32::From(value.value<QColor>()); }
};

/// Fades the alpha of a graphic's tint.
class AlphaTransitions : public TransitionStateCollectionOf<float, Graphic>, public FadingTransitions {
public:
    explicit AlphaTransitions(const QStringList& stateNames)
        : TransitionStateCollectionOf(stateNames, 1)
    {
    }

private:
    void ApplyState(const TransitionState& state, bool instant) override;
    float FromTemplate(const QVariant& value) const override { return value.toFloat(); }
};

/// Swaps the sprite of an image. Templates name the assets.
class SpriteSwapTransitions : public TransitionStateCollectionOf<SpritePtr, Image> {
public:
    explicit SpriteSwapTransitions(const QStringList& stateNames)
        : TransitionStateCollectionOf(stateNames, nullptr)
    {
    }

private:
    void ApplyState(const TransitionState& state, bool instant) override;
    SpritePtr FromTemplate(const QVariant& value) const override { return Sprite::Load(value.toString()); }
};

/// Switches an object on or off.
class ObjectActivenessTransitions : public TransitionStateCollectionOf<bool, SceneObject> {
public:
    explicit ObjectActivenessTransitions(const QStringList& stateNames)
        : TransitionStateCollectionOf(stateNames, true)
    {
    }

private:
    void ApplyState(const TransitionState& state, bool instant) override;
    bool FromTemplate(const QVariant& value) const override { return value.toBool(); }
};

/// Sets a trigger of an animator.
class AnimationTransitions : public TransitionStateCollectionOf<QString, Animator> {
public:
    explicit AnimationTransitions(const QStringList& stateNames)
        : TransitionStateCollectionOf(stateNames, {})
    {
    }

private:
    void ApplyState(const TransitionState& state, bool instant) override;
    QString FromTemplate(const QVariant& value) const override { return value.toString(); }
};

/// Fades a material parameter of an image, and stops any other fade of that parameter.
class MaterialPropertyTransition : public TransitionStateCollectionOf<float, SveldImage>, public FadingTransitions {
public:
    explicit MaterialPropertyTransition(const QStringList& stateNames)
        : TransitionStateCollectionOf(stateNames, 1)
    {
    }

    int PropertyIndex = 0;

private:
    void ApplyState(const TransitionState& state, bool instant) override;
    float FromTemplate(const QVariant& value) const override { return value.toFloat(); }
};

/// Starts a location animation.
class LocationAnimationTransitions : public TransitionStateCollectionOf<QString, LocationAnimations> {
public:
    explicit LocationAnimationTransitions(const QStringList& stateNames)
        : TransitionStateCollectionOf(stateNames, {})
    {
    }

private:
    void ApplyState(const TransitionState& state, bool instant) override;
    QString FromTemplate(const QVariant& value) const override { return value.toString(); }
};

}
