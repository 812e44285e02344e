import Veltaro.Host
import Veltaro.Sveld

// A sheet in the middle of a darkened screen, as tall as its `items` want and no taller than the screen.
SceneObject {
    property alias items: sheet.data
    property alias scrimKey: scrim.key

    Layout {}

    Scrim { id: scrim }
    // On a window on its side the sheet takes nearly all of its height, which its content needs more than the page.
    VStack {
        alignment: TextAnchor.MiddleCenter
        padding: ({ size: [40, 40, Theme.margin, Theme.margin], configs: { Landscape: [40, 40, Theme.smallGap, Theme.smallGap] } })

        // On a window on its side the sheet keeps less room between its parts, which its content needs more.
        Sheet {
            id: sheet
            padding: ({ size: [0, 0, 48, Theme.margin], configs: { Landscape: [0, 0, 36, Theme.gap + Theme.smallGap] } })
            spacing: ({ size: Theme.gap, configs: { Landscape: Theme.smallGap } })
            SveldLayoutElement { flexibleHeight: 0 }
        }
    }
}
