import Veltaro.Look

ClosablePopup {
    contentsKey: "MainContainer"
    buttonsKey: "OptionsArea"
}
