import Veltaro.Sveld

// Any other button. Its frame takes the colour of its text.
ButtonBase {
    id: root

    textColor: Theme.accent
    faceColor: Theme.page
    pressedColor: Theme.accentWash
    disabledColor: Theme.card
    disabledTextTint: Theme.dimmed
    button.sveldTransitions: Transitions { mode: Transitions.ColorTint; target: frame; disabled: Theme.dimmed }

    SveldImage { id: frame; color: root.textColor; radius: Theme.radius; outline: Theme.stroke; raycastTarget: false }
}
