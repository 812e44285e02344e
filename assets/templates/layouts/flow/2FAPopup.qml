import Veltaro.Host
import Veltaro.Sveld
import Veltaro.Kit
import Veltaro.Look

PopupFrame {
    items: [
        PopupHeader {},
        ScrollArea {
            id: area
            padding: [Theme.margin, Theme.margin, 0, Theme.smallGap]
            spacing: Theme.smallGap
            items: [
                TextContent { key: "Text" },
                TappableText { key: "TextAutoHeightWithButton"; color: Theme.accent; fontSize: Theme.smallSize },
                FieldContent { key: "InputFieldOutline" },
                SmallText { key: "SecondaryText"; alignment: TextAnchor.UpperCenter }
            ]
            Content { key: "ScrollableContent"; contentParent: area.stack }
        },
        PopupButtons {
            FilledButton {
                id: proceed
                key: "MainButton"
                values: Value { name: "Interactable"; target: proceed.button; property: "interactable" }
            }
            OutlinedButton { key: "SecondaryButton" }
        }
    ]
}
