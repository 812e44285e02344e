import Veltaro.Host
import Veltaro.Sveld
import Veltaro.Kit

// A round button with an icon. `term` is what a screen reader calls it. "MakeWhite" suits it to a coloured header.
SceneObject {
    id: root

    property alias key: content.key
    property alias button: button
    property alias term: spoken.term
    property string icon

    InteractionArea {}
    SveldLayoutElement { minWidth: Theme.touchSize; minHeight: Theme.touchSize }
    SpokenName { id: spoken }
    SveldButton {
        id: button
        tints: false
        Transitions {
            mode: Transitions.ColorTint
            target: disc.graphic
            normal: Theme.card
            highlighted: Theme.card
            pressed: Theme.cardPressed
            disabled: Theme.card
        }
        Transitions { mode: Transitions.ColorTint; target: glyph.graphic; disabled: Theme.dimmed }
        Transitions { mode: Transitions.ColorTint; target: whiteGlyph.graphic; pressed: Theme.dimmed; disabled: Theme.dimmed }
    }
    Content {
        id: content
        Value { name: "MakeWhite"; target: darkDisc; property: "active" }
    }

    Card {
        id: disc
        color: Theme.page
        radius: Theme.round
        ScaledRect { margins: 12 }

        Icon { id: glyph; icon: root.icon; ScaledRect { margins: 24 } }
    }
    Card {
        id: darkDisc
        active: false
        color: Theme.accentPressed
        radius: Theme.round
        ScaledRect { margins: 10 }

        Icon { id: whiteGlyph; icon: root.icon; color: Theme.textOnAccent; ScaledRect { margins: 26 } }
    }
}
