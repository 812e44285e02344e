import Veltaro.Host
import Veltaro.Sveld
import Veltaro.Look

VStack {
    Layout {}

    // In landscape height is too scarce for a bar of its own: the bar takes no height, and its buttons stand in the
    // page's side margins, beside the text and clear of the scroll area, which would otherwise take their taps.
    TopBar {
        alignment: TextAnchor.UpperLeft

        SveldLayoutElement {
            minHeight: 0
            preferredHeight: 0
            configs: ({ Portrait: { minHeightEnabled: false, preferredHeightEnabled: false } })
        }

        BackButton {}
        Filler {}
        OptionsButton {}
        CloseButton {}
    }
    // Its side margins are as wide as the bar's buttons with their padding; its lines lie closer, as height is scarce.
    PageBody {
        padding: ({ size: 0, configs: { Landscape: [48 + Theme.touchSize, 48 + Theme.touchSize, 0, 0] } })
        area.spacing: ({ size: Theme.gap, configs: { Landscape: Theme.smallGap } })
    }
}
