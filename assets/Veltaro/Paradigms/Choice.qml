import QtQuick
import Veltaro.Host
import Veltaro.Sveld
import Veltaro.Look

// Something to tap as the answer. "IsOn" shows that it was the one.
SceneObject {
    id: root

    property alias key: content.key
    property alias values: content.values
    property bool isOn
    property color chosenColor: Theme.accent

    SveldImage { id: face; radius: Theme.radius }
    SveldButton {
        tints: false
        Transitions {
            mode: Transitions.ColorTint
            target: face
            fadeDuration: 0
            normal: Theme.page
            highlighted: Theme.page
            pressed: Theme.accentWash
            disabled: Theme.card
        }
    }
    Content {
        id: content
        Value { name: "IsOn"; target: root; property: "isOn" }
    }

    Card { active: root.isOn; color: root.chosenColor }
    Card { color: Theme.accent; outline: Theme.stroke }
}
