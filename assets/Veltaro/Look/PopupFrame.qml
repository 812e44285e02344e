import Veltaro.Host
import Veltaro.Sveld

// A sheet in the middle of a darkened screen, as tall as its `items` want and no taller than the screen.
SceneObject {
    property alias items: sheet.data
    property alias scrimKey: scrim.key

    Layout {}

    Scrim { id: scrim }
    VStack {
        alignment: TextAnchor.MiddleCenter
        padding: [40, 40, Theme.margin, Theme.margin]

        Sheet {
            id: sheet
            padding: [0, 0, 48, Theme.margin]
            spacing: Theme.gap
            SveldLayoutElement { flexibleHeight: 0 }
        }
    }
}
