import Veltaro.Sveld

// A popup with a header and a close button above two containers.
PopupFrame {
    property alias header: top.title
    property alias contentsKey: contents.key
    property alias buttonsKey: buttonContainer.key

    items: [
        PopupHeader { id: top },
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
