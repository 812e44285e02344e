#pragma once

#include "ui/kit/widgets/UiState.h"

#include <QQmlListProperty>

namespace Quorvane::Veltaro {

/// Gives a template named looks.
///
///     StateChanger {
///         ImageColorUiState { state: "Done"; image: card; color: "green" }
///         ActivenessUiState { state: "Done"; object: tick; isActive: true }
///     }
class StateChanger : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<Quorvane::Veltaro::UiState> states READ States)
    Q_CLASSINFO("DefaultProperty", "states")

public:
    /// Applies the changes of that state in their order. An unknown name is logged.
    Q_INVOKABLE void SetState(const QString& name);

private:
    QQmlListProperty<UiState> States() { return {this, &_states}; }

    QList<UiState*> _states;
};

}
