import Veltaro.Host
import Veltaro.Sveld
import Veltaro.Kit
import Veltaro.Look

VStack {
    alignment: TextAnchor.LowerCenter
    padding: [Theme.margin, Theme.margin, Theme.margin, 280]
    stretches: false

    Layout {}

    Toast {
        key: "SmallNotification"

        TextContent { key: "Sprite"; fontSize: Theme.headerSize; Unshrinkable { horizontal: true } }
        TextContent { key: "Text"; fontWeight: Theme.semibold; graphic.elides: true }
    }
}
