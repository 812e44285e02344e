import Veltaro.Sveld
import Veltaro.Look

VStack {
    Layout {}

    TopBar {
        BackButton {}
        Filler {}
        OptionsButton {}
        CloseButton {}
    }
    PageBody {}
}
