import Veltaro.Sveld
import Veltaro.Look

TappableRow {
    faceColor: Theme.accent
    pressedColor: Theme.accentPressed
    disabledColor: Theme.mutedText
    values: Value { name: "Text"; target: label; property: "text" }

    WideLabel { id: label; color: Theme.textOnAccent; fontWeight: Theme.semibold }
    Icon { icon: "chevron-right"; color: Theme.textOnAccent }
}
