import Veltaro.Sveld
import Veltaro.Kit
import Veltaro.Look

// It lies over the instruction of an exercise screen, where it hides neither the picture nor the answers.
VStack {
    padding: [48, 48, Theme.smallGap, 0]

    Layout {}

    Toast {
        key: "SmallNotification"

        TextContent { key: "Sprite"; fontSize: Theme.headerSize; Unshrinkable { horizontal: true } }
        TextContent { key: "Text"; fontWeight: Theme.semibold; graphic.elides: true }
    }
}
