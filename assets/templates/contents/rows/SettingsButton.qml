import Veltaro.Sveld
import Veltaro.Kit
import Veltaro.Look

// While it is not interactible it only shows the setting, without its arrow.
TappableRow {
    faceColor: Theme.card
    pressedColor: Theme.cardPressed
    button.sveldTransitions: Transitions { mode: Transitions.ObjectActiveness; target: arrow; disabled: false }
    values: [
        Value { name: "Text"; target: label; property: "text" },
        Value { name: "CurrentValue"; target: current; property: "text" }
    ]

    VStack {
        spacing: 6
        SveldLayoutElement { preferredWidth: 0; flexibleWidth: 1 }

        Label { id: label; fontWeight: Theme.semibold }
        Label { id: current; color: Theme.mutedText; fontSize: Theme.smallSize; IgnoredWhenEmpty {} }
    }
    Icon { id: arrow; icon: "chevron-right" }
}
