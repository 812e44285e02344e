#pragma once

#include "ui/framework/states/TransitionStateCollection.h"

#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

namespace Quorvane::SveldUi {

/// Shows the named states of a control through one kind of visual change.
///
///     Transitions { mode: Transitions.ColorTint; target: card; pressed: "#C8C8C8"; disabled: "#80FFFFFF" }
///     Transitions { mode: Transitions.ObjectActiveness; target: tick; off: false }
///
/// Giving one state of a set brings in the whole set. The others have the kind's neutral value: white, 1, true.
class Transitions : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(TransitionMode mode MEMBER _mode)
    Q_PROPERTY(QObject* target MEMBER _target)
    Q_PROPERTY(float fadeDuration MEMBER _fadeDuration)
    Q_PROPERTY(float colorMultiplier MEMBER _colorMultiplier)
    Q_PROPERTY(int propertyIndex MEMBER _propertyIndex)
    Q_PROPERTY(QVariant normal MEMBER _normal)
    Q_PROPERTY(QVariant highlighted MEMBER _highlighted)
    Q_PROPERTY(QVariant pressed MEMBER _pressed)
    Q_PROPERTY(QVariant disabled MEMBER _disabled)
    Q_PROPERTY(QVariant on MEMBER _on)
    Q_PROPERTY(QVariant off MEMBER _off)
    Q_PROPERTY(QVariant show MEMBER _show)
    Q_PROPERTY(QVariant hide MEMBER _hide)

public:
    enum class TransitionMode {
        None,
        ColorTint,
        SpriteSwap,
        Animation,
        ObjectActiveness,
        Alpha,
        MaterialProperty,
        Color32Tint,
        LocationAnimationTransition,
    };
    Q_ENUM(TransitionMode)

    static inline const QStringList OnOffStateNames{"On", "Off"};
    static inline const QStringList ShowHideStateNames{"Show", "Hide"};
    static inline const QStringList SelectionStateNames{"Normal", "Highlighted", "Pressed", "Disabled"};

    explicit Transitions(QStringList stateNames = {}, QObject* parent = nullptr);

    TransitionMode Mode() const { return _mode; }
    const QStringList& StateNames() const { return _stateNames; }
    /// Null for the mode None. Otherwise one of the classes of TransitionKinds.h.
    TransitionStateCollection* TransitionStates() const { return _states.get(); }

    /// A name that is not among the state names is ignored.
    void SetState(const QString& stateName, bool instant);

    /// Starts a new collection, without a target.
    void SetMode(TransitionMode mode);
    /// Makes these the state names, and adds the states that are missing.
    void ComplementStateNames(const QStringList& stateNames);

private:
    void classBegin() override { }
    void componentComplete() override;
    void AuthorStates(const QStringList& names, std::initializer_list<QVariant> values);

    TransitionMode _mode = TransitionMode::None;
    QStringList _stateNames;
    std::unique_ptr<TransitionStateCollection> _states;

    // What a template gives, in no fixed order, until componentComplete builds the collection from it.
    QObject* _target = nullptr;
    float _fadeDuration;
    float _colorMultiplier = 1;
    int _propertyIndex = 0;
    QVariant _normal;
    QVariant _highlighted;
    QVariant _pressed;
    QVariant _disabled;
    QVariant _on;
    QVariant _off;
    QVariant _show;
    QVariant _hide;
};

using TransitionMode = Transitions::TransitionMode;

}
