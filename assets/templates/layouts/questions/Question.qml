import Veltaro.Host
import Veltaro.Sveld
import Veltaro.Kit
import Veltaro.Look

VStack {
    Layout {}

    // In landscape height is too scarce for a bar of its own, as on a content page: the bar takes no height, and its
    // buttons stand in the side margins of the question and its answers, clear of the scroll area and its taps.
    TopBar {
        alignment: TextAnchor.UpperLeft

        SveldLayoutElement {
            minHeight: ({ size: 190, configs: { Landscape: 0 } })
            preferredHeight: 0
            configs: ({ Portrait: { preferredHeightEnabled: false } })
        }

        BackButton {}
        Filler {}
        OptionsButton {}
        CloseButton {}
    }
    VStack {
        padding: ({ size: 0, configs: { Landscape: [48 + Theme.touchSize, 48 + Theme.touchSize, Theme.gap, 0] } })

        SveldLayoutElement { flexibleHeight: 1 }

        // It takes no less room than the same text and its spacing do inside the scroll view; on its side, where
        // height is scarce, only what the text itself needs.
        TextContent {
            key: "Question"
            fontWeight: Theme.bold
            alignment: TextAnchor.MiddleLeft
            graphic.margin: [Theme.margin, Theme.margin, Theme.smallGap, 24]
            graphic.raycastTarget: true

            SveldLayoutElement { minHeight: ({ size: Theme.touchSize + 40, configs: { Landscape: 0 } }) }
        }
        ScrollArea {
            id: area

            spacing: 40

            SveldLayoutElement { preferredHeight: 0; flexibleHeight: 1 }
            Content { key: "Scroll View" }
            Container { key: "MainContainer"; contentParent: area.stack }
        }
        // On a window on its side the main button stands here, below the answers, so that the window's edge never
        // cuts it; upright it is the last of the page and scrolls with it.
        VStack {
            id: bottom
            padding: [Theme.margin, Theme.margin, Theme.smallGap, Theme.gap]

            IgnoredWhenEmpty {}
            Unshrinkable {}
            Container { key: "BottomContainer"; contentParent: bottom }
        }
    }
}
