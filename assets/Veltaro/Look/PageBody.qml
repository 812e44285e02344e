import Veltaro.Sveld

// The three contents that every built page has: a scrolling main container above a bottom container.
VStack {
    property alias area: area

    SveldValueApplier { id: applier }
    Content {
        key: "Containers"
        Value { name: "SetSpacing"; target: applier; method: "SetOptimizedSpacing" }
    }

    MainArea { id: area }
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
