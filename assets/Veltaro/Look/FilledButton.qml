import Veltaro.Kit

// The one main button of a page.
ButtonBase {
    textColor: Theme.textOnAccent
    faceColor: Theme.accent
    pressedColor: Theme.accentPressed
    disabledColor: Theme.disabled
    disabledTextTint: Theme.mutedText

    MainAction {}
}
