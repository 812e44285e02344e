import Veltaro.Sveld
import Veltaro.Look

FadingStack {
    key: "Parent"
    Layout {}

    TopBar {
        Filler {}
        CloseButton {}
    }
    ScrollArea {
        id: area
        SveldLayoutElement { flexibleHeight: 1 }
        Container { key: "MainContainer"; contentParent: area.stack }
    }
}
