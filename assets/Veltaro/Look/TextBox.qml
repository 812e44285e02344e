import Veltaro.Host
import Veltaro.Sveld

// A framed input field. The frame takes the accent while it is edited, and `outline` can paint over it.
SceneObject {
    id: root

    property alias field: field
    property alias typed: typed
    property alias hint: hint
    property alias outline: outline
    property alias frame: frame
    property real rightMargin: 40

    SveldImage { color: Theme.page; radius: Theme.radius }
    SveldImage { id: frame; radius: Theme.radius; outline: Theme.stroke; raycastTarget: false }
    SveldImage { id: outline; color: Theme.clear; radius: Theme.radius; outline: Theme.stroke + 1; raycastTarget: false }
    SveldRichTextInputField {
        id: field
        textComponent: typed.graphic
        placeholder: hint.graphic
        caretColor: Theme.accent
        targetGraphic: frame
        normalColor: Theme.outline
        highlightedColor: Theme.accent
        pressedColor: Theme.accent
        disabledColor: Theme.disabled
    }

    Label { id: typed; color: Theme.heading; graphic.margin: [40, root.rightMargin, 43, 43] }
    Label {
        id: hint
        color: Theme.mutedText
        alignment: typed.alignment
        graphic.margin: [40, root.rightMargin, 16, 16]
        graphic.fitting: FittingMode.StayInBounds
        graphic.minFontSize: Theme.smallSize
        graphic.maxFontSize: Theme.bodySize
        graphic.elides: true
    }
}
