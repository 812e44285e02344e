import Veltaro.Host
import Veltaro.Sveld
import Veltaro.Look

// Something to tap as the answer. "IsOn" shows that it was the one.
SceneObject {
    id: root

    property alias key: content.key
    property alias values: content.values
    property bool isOn
    // Of the frame that marks it. With 0, all of it is filled.
    property real chosenOutline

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

    Card { active: root.isOn; color: Theme.accent; outline: root.chosenOutline }
    Card { color: Theme.accent; outline: Theme.stroke }
}
