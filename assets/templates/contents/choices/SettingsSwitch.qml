import Veltaro.Sveld
import Veltaro.Look

HStack {
    padding: [40, 40, Theme.gap, Theme.gap]
    spacing: Theme.gap

    SveldImage { color: Theme.card; radius: Theme.radius }
    SveldLayoutElement { minHeight: Theme.buttonHeight }
    SveldToggle {
        id: toggle
        sveldToggleTransitions: Transitions { mode: Transitions.ObjectActiveness; target: switchedOn; off: false }
    }
    Content {
        Value { name: "Text"; target: label; property: "text" }
        Value { name: "CurrentValue"; target: toggle; property: "isOn" }
    }

    component Knob: Card {
        color: Theme.page
        radius: Theme.round
    }

    WideLabel { id: label; fontWeight: Theme.semibold }
    Card {
        color: Theme.outline
        radius: Theme.round
        SveldLayoutElement { minWidth: 168; minHeight: 96 }

        Knob { ScaledRect { margins: [10, 82, 10, 10] } }
        Card {
            id: switchedOn
            color: Theme.accent
            radius: Theme.round

            Knob {
                ScaledRect { margins: [82, 10, 10, 10] }
                Icon { icon: "check"; ScaledRect { margins: 10 } }
            }
        }
    }
}
