import Veltaro.Sveld

// The three contents that every built page has: a scrolling main container above a bottom container.
VStack {
    property alias area: area

    SveldValueApplier { id: applier }
    Content {
        key: "Containers"
        Value { name: "SetSpacing"; target: applier; method: "SetOptimizedSpacing" }
    }

    ScrollArea {
        id: area

        // The bottom container is as tall as its buttons need, so its share of what is left stays small.
        SveldLayoutElement { id: areaSize; preferredHeight: 0; flexibleHeight: 100 }
        Content {
            key: "MainContainer"
            contentParent: area.stack
            Value { name: "ScrollPosition"; target: area.scrollRect; property: "verticalNormalizedPosition" }
            Value { name: "Spacing"; target: area.applier; method: "SetOptimizedSpacing" }
            Value { name: "PivotY"; target: area.applier; method: "SetPivotY" }
            Value { name: "PivotY"; target: area.applier; method: "SetAnchorsY" }
            Value { name: "FlexibleHeight"; target: areaSize; property: "flexibleHeight" }
        }
    }
    BottomBar {
        id: bottom

        SveldLayoutElement { id: bottomSize; flexibleHeight: 0 }
        Content {
            key: "BottomContainer"
            contentParent: bottom
            Value { name: "FlexbileHeight"; target: bottomSize; property: "flexibleHeight" }
            Value { name: "BackgroundVisibility"; target: background; property: "active" }
        }

        Card {
            id: background
            active: false
            radius: 0
            SveldLayoutElement { ignoreLayout: true }
        }
    }
}
