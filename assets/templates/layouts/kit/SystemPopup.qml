import Veltaro.Sveld
import Veltaro.Kit
import Veltaro.Look

PopupFrame {
    scrimKey: "Background"
    items: [
        ScrollArea {
            padding: [Theme.margin, Theme.margin, Theme.smallGap, Theme.gap]
            items: [
                Subheading { key: "Header" },
                TextContent { key: "Text" },
                VStack {
                    id: extras
                    spacing: Theme.gap
                    IgnoredWhenEmpty {}
                    Content { key: "ScrollableContent"; contentParent: extras }
                }
            ]
        },
        PopupButtons {
            id: row
            group.orientation: SveldAxisAlignedLayoutGroup.Horizontal
            group.childForceExpandHeight: true
            SveldLayoutElement { flexibleHeight: 0 }
            Content { key: "HorizontalButtons"; contentParent: row }
        },
        PopupButtons {
            id: column
            Content { key: "VerticalButtons"; contentParent: column }
        }
    ]
}
