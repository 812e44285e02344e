import Veltaro.Look

ChoiceButton {
    faceColor: Theme.accent
    pressedColor: Theme.accentPressed
    disabledColor: Theme.mutedText
    label.color: Theme.textOnAccent
}
