import Veltaro.Sveld
import Veltaro.Kit

// A popup with a header and a close button above two containers.
PopupFrame {
    property alias header: header
    property alias contentsKey: contents.key
    property alias buttonsKey: buttonContainer.key

    items: [
        HStack {
            padding: [Theme.margin, 36, 0, 0]
            spacing: Theme.smallGap
            Unshrinkable {}

            Subheading {
                id: header
                key: "Header"
                graphic.elides: true
                SveldLayoutElement { preferredWidth: 0; flexibleWidth: 1 }
            }
            CloseButton {}
        },
        ScrollArea {
            id: area
            padding: [Theme.margin, Theme.margin, 0, Theme.smallGap]
            Container { id: contents; contentParent: area.stack }
        },
        PopupButtons {
            id: buttons
            Container { id: buttonContainer; contentParent: buttons }
        }
    ]
}
