import Veltaro.Host
import Veltaro.Sveld
import Veltaro.Look

// The text is a button that opens the terms. While that component is disabled, a tap on the text ticks the box too.
HStack {
    padding: [Theme.gap, Theme.gap, Theme.smallGap, Theme.smallGap]
    spacing: 40

    SveldImage { color: Theme.card; radius: Theme.radius }
    SveldToggle {
        id: toggle
        sveldToggleTransitions: Transitions { mode: Transitions.ObjectActiveness; target: check.mark; off: false }
    }
    Content {
        Value { name: "Text"; target: label; property: "text" }
        Value { name: "IsChecked"; target: toggle; property: "isOn" }
    }

    CheckBox { id: check }
    Label {
        id: label
        alignment: TextAnchor.MiddleLeft
        graphic.raycastTarget: true
        SveldLayoutElement { minHeight: Theme.touchSize; preferredWidth: 0; flexibleWidth: 1 }
        SveldButton { pressedColor: Theme.dimmed }
    }
}
