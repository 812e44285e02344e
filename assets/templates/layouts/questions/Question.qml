import Veltaro.Host
import Veltaro.Sveld
import Veltaro.Look

VStack {
    Layout {}

    TopBar {
        SveldLayoutElement { minHeight: 190 }

        BackButton {}
        Filler {}
        OptionsButton {}
        CloseButton {}
    }
    // It takes no less room than the same text and its spacing do inside the scroll view.
    TextContent {
        key: "Question"
        fontWeight: Theme.bold
        alignment: TextAnchor.MiddleLeft
        graphic.margin: [Theme.margin, Theme.margin, Theme.smallGap, 24]
        graphic.raycastTarget: true

        SveldLayoutElement { minHeight: Theme.touchSize + 40 }
    }
    ScrollArea {
        id: area

        spacing: 40

        SveldLayoutElement { preferredHeight: 0; flexibleHeight: 1 }
        Content { key: "Scroll View" }
        Container { key: "MainContainer"; contentParent: area.stack }
    }
}
