import QtQuick
import Veltaro.Sveld

// A row that is a button and a content as a whole. The colours of its states multiply that of its `face`.
HStack {
    id: root

    property alias key: content.key
    property alias values: content.values
    property alias button: button
    property alias face: face
    property alias element: element
    property color faceColor: Theme.page
    property color pressedColor: Theme.accentWash
    property color disabledColor: Theme.card

    padding: [40, 40, Theme.gap, Theme.gap]
    spacing: Theme.gap

    SveldImage { id: face; radius: Theme.radius }
    SveldLayoutElement { id: element; minWidth: 260; minHeight: Theme.buttonHeight; flexibleWidth: 1 }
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
    }
    Content { id: content }
}
