import Veltaro.Host
import Veltaro.Sveld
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
                FieldContent {
                    key: "InputFieldOutline"

                    // The field's own frame is white unless there is an error, so this one lies just inside it.
                    SceneObject {
                        ScaledRect { margins: Theme.stroke }
                        SveldImage {
                            color: Theme.outline
                            radius: Theme.radius - Theme.stroke
                            outline: Theme.hairline
                            raycastTarget: false
                        }
                    }
                },
                SmallText { key: "SecondaryText"; alignment: TextAnchor.UpperCenter }
            ]
            Content { key: "ScrollableContent"; contentParent: area.stack }
        },
        // On a window on its side the two buttons stand side by side, so that the code and what it is for keep room.
        PopupButtons {
            group.configs: ({ Landscape: { orientation: SveldAxisAlignedLayoutGroup.Horizontal, childForceExpandWidth: true } })

            FilledButton {
                id: proceed
                key: "MainButton"
                values: Value { name: "Interactable"; target: proceed.button; property: "interactable" }
            }
            OutlinedButton { key: "SecondaryButton" }
        }
    ]
}
