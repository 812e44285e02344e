import Veltaro.Sveld
import Veltaro.Look

VStack {
    Layout {}

    TopBar {
        SveldLayoutElement { minHeight: 190 }

        Filler {}
        CloseButton {}
    }
    MainArea {}
    BottomBar {
        FilledButton { key: "ContinueButton" }
    }
}
