import Veltaro.Host
import Veltaro.Sveld
import Veltaro.Kit

// A year, a month or a day. A ring marks the present one. Those of a neighbouring page have no card behind them.
SceneObject {
    InteractionArea {}
    SveldButton {
        id: button
        tints: false
        Transitions { mode: Transitions.ColorTint; target: card.graphic; pressed: Theme.line; disabled: Theme.clear }
        Transitions { mode: Transitions.ColorTint; target: label.graphic; disabled: Theme.dimmed }
    }
    DatePickerItem {
        whenTextSet: Value { target: label; property: "text" }
        whenCurrentDate: Value { target: ring; property: "active"; initial: true }
        whenOutOfScope: [
            Value { target: card; property: "color"; initial: Theme.page },
            Value { target: label; property: "color"; initial: Theme.mutedText },
            Value { target: label; property: "fontWeight"; initial: Theme.regular }
        ]
        whenNotInRange: Value { target: button; property: "interactable"; initial: false }
        whenSelected: [
            Value { target: mark; property: "active"; initial: true },
            Value { target: label; property: "color"; initial: Theme.textOnAccent }
        ]
        whenReset: [
            Value { target: button; property: "interactable"; initial: true },
            Value { target: card; property: "color"; initial: Theme.card },
            Value { target: ring; property: "active"; initial: false },
            Value { target: mark; property: "active"; initial: false },
            Value { target: label; property: "color"; initial: Theme.heading },
            Value { target: label; property: "fontWeight"; initial: Theme.semibold }
        ]
    }

    Card {
        id: card
        ScaledRect { margins: 5 }

        Card { id: ring; color: Theme.accent; outline: Theme.stroke }
        Card { id: mark; color: Theme.accent }
    }
    Label { id: label; alignment: TextAnchor.MiddleCenter }
}
