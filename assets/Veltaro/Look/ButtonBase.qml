import QtQuick
import Veltaro.Host
import Veltaro.Sveld
import Veltaro.Kit

// A full-width button: an optional emoji, a text that wraps, and a tick while it is selected.
HStack {
    id: root

    property alias key: content.key
    property alias values: content.values
    property alias button: button
    property alias text: label.text
    property alias textColor: label.color
    property color faceColor
    property color pressedColor
    property color disabledColor
    // Multiplies the text's colour.
    property color disabledTextTint

    alignment: TextAnchor.MiddleCenter
    padding: [Theme.gap, Theme.gap, Theme.gap, Theme.gap]
    spacing: Theme.gap

    SveldImage { id: face; radius: Theme.radius }
    SveldLayoutElement { minWidth: 260; minHeight: Theme.buttonHeight; flexibleWidth: 1 }
    SveldButton {
        id: button
        tints: false
        Transitions {
            mode: Transitions.ColorTint
            target: face
            normal: root.faceColor
            highlighted: root.faceColor
            pressed: root.pressedColor
            disabled: root.disabledColor
        }
        Transitions { mode: Transitions.ColorTint; target: label.graphic; disabled: root.disabledTextTint }
    }
    Content {
        id: content
        Value { name: "Text"; target: label; property: "text" }
        Value { name: "Icon"; target: emoji; property: "text" }
        Value { name: "Selected"; target: tick; property: "active" }
        Value { name: "FontSize"; target: labelApplier; method: "SetOptimizedFontSize" }
        Value { name: "IconSize"; target: emojiApplier; method: "SetOptimizedFontSize" }
    }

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
