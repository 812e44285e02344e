import Veltaro.Sveld
import Veltaro.Look

TappableRow {
    padding: [0, 0, Theme.smallGap, Theme.smallGap]
    faceColor: Theme.clear
    disabledColor: Theme.clear
    values: Value { name: "Text"; target: label; property: "text" }

    WideLabel { id: label; color: Theme.accent; fontWeight: Theme.semibold }
    Icon { icon: "chevron-right" }
}
