import Veltaro.Host
import Veltaro.Sveld
import Veltaro.Look
import Veltaro.Paradigms

// A digit, or the slot for one, above its symbol. Five fill the width of any screen, or half of it in landscape.
Card {
    id: root

    property bool hasHighlight
    property bool showError

    color: showError ? Theme.dangerWash : hasHighlight ? Theme.accentWash : Theme.page
    radius: 24

    SveldLayoutElement {
        preferredWidth: ({ size: 174, scaling: "PixelWidth", configs: { Landscape: { size: 150, scaling: "PixelWidth" } } })
        preferredHeight: 250
    }
    Content {
        Value { name: "Number"; target: number; property: "text" }
        Value { name: "Symbol"; target: symbol.applier; method: "SetSymbol" }
        Value { name: "HasHighlight"; target: root; property: "hasHighlight" }
        Value { name: "ShowError"; target: root; property: "showError" }
    }

    Card {
        color: root.showError || root.hasHighlight ? Theme.clear : Theme.card
        radius: 16
        ScaledRect { anchor: TextAnchor.UpperCenter; height: 90; margins: 10 }

        Label {
            id: number
            alignment: TextAnchor.MiddleCenter
            color: root.showError ? Theme.danger : Theme.accent
            fontSize: Theme.subheaderSize
            fontWeight: Theme.bold
        }
    }
    SymbolView {
        id: symbol
        stroke: Stroke { color: Theme.heading; thickness: 12 }
        ScaledRect { margins: [18, 18, 112, 18] }
    }
    Card { active: !root.hasHighlight && !root.showError; color: Theme.outline; radius: 24; outline: Theme.hairline }
    Card {
        active: root.hasHighlight || root.showError
        color: root.showError ? Theme.danger : Theme.accent
        radius: 24
        outline: 8
    }
    Card {
        active: root.showError
        color: Theme.danger
        radius: Theme.round
        ScaledRect { anchor: TextAnchor.UpperRight; width: 56; height: 56; offset: "10,10" }

        Icon { icon: "cross"; color: Theme.textOnAccent; ScaledRect { margins: 6 } }
    }
}
