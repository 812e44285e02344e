import Veltaro.Sveld

// Running text, with the further value names that screens set on it.
TextContent {
    id: root

    values: [
        Value { name: "RaycastTarget"; target: root.graphic; property: "raycastTarget" },
        Value { name: "TintSprites"; target: root.graphic; property: "tintSprites" },
        Value { name: "IsMultiline"; target: root.graphic; property: "wraps" },
        Value { name: "HorizontalAlignment"; target: root.applier; method: "SetHorizontalAlignment" }
    ]
}
