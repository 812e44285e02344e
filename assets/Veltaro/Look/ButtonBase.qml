import QtQuick
import Veltaro.Host
import Veltaro.Sveld
import Veltaro.Kit

// A full-width button: an optional emoji, a text that wraps, and a tick while it is selected.
TappableRow {
    id: root

    property alias text: label.text
    property alias textColor: label.color
    // Multiplies the text's colour.
    property color disabledTextTint

    alignment: TextAnchor.MiddleCenter
    padding: Theme.gap
    button.sveldTransitions: Transitions { mode: Transitions.ColorTint; target: label.graphic; disabled: root.disabledTextTint }
    values: [
        Value { name: "Text"; target: label; property: "text" },
        Value { name: "Icon"; target: emoji; property: "text" },
        Value { name: "Selected"; target: tick; property: "active" },
        Value { name: "FontSize"; target: labelApplier; method: "SetOptimizedFontSize" },
        Value { name: "IconSize"; target: emojiApplier; method: "SetOptimizedFontSize" }
    ]

    Label {
        id: emoji
        color: root.textColor
        IgnoredWhenEmpty {}
        Unshrinkable { horizontal: true }
        SveldValueApplier { id: emojiApplier }
    }
    Label {
        id: label
        fontWeight: Theme.semibold
        alignment: TextAnchor.MiddleCenter
        SveldValueApplier { id: labelApplier }
    }
    Icon { id: tick; icon: "check"; color: root.textColor; active: false }
}
