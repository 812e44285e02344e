import Veltaro.Sveld
import Veltaro.Kit

// A popup's title, with its close button.
HStack {
    property alias title: title

    padding: [Theme.margin, 36, 0, 0]
    spacing: Theme.smallGap
    Unshrinkable {}

    Subheading {
        id: title
        key: "Header"
        graphic.elides: true
        SveldLayoutElement { preferredWidth: 0; flexibleWidth: 1 }
    }
    CloseButton {}
}
