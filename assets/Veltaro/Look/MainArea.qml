import Veltaro.Sveld

// The scrolling main container of a page. It takes the height that the rest of the page leaves.
ScrollArea {
    id: root

    property alias key: content.key

    // A bottom container is as tall as its buttons need, so its share of what is left stays small.
    SveldLayoutElement { id: size; preferredHeight: 0; flexibleHeight: 100 }
    Content {
        id: content

        key: "MainContainer"
        contentParent: root.stack

        Value { name: "ScrollPosition"; target: root.scrollRect; property: "verticalNormalizedPosition" }
        Value { name: "Spacing"; target: root.applier; method: "SetOptimizedSpacing" }
        Value { name: "PivotY"; target: root.applier; method: "SetPivotY" }
        Value { name: "PivotY"; target: root.applier; method: "SetAnchorsY" }
        Value { name: "FlexibleHeight"; target: size; property: "flexibleHeight" }
    }
}
