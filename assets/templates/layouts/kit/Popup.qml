import Veltaro.Sveld
import Veltaro.Look

ClosablePopup {
    id: root

    contentsKey: "ContentContainer"
    buttonsKey: "ButtonContainer"
    header.values: Value { name: "text"; target: root.header; property: "text" }
}
