import Veltaro.Sveld
import Veltaro.Look

VStack {
    Layout {}

    TopBar {
        // Upright the page keeps its place whether the close button shows or not. In landscape height is too scarce
        // for an empty bar, which would leave a picture on the page a sliver.
        SveldLayoutElement { minHeight: ({ size: 190, configs: { Landscape: 0 } }) }

        Filler {}
        CloseButton {}
    }
    MainArea {}
    BottomBar {
        FilledButton { key: "ContinueButton" }
    }
}
