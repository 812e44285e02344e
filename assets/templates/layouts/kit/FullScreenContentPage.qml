import Veltaro.Host
import Veltaro.Sveld
import Veltaro.Kit
import Veltaro.Look

SceneObject {
    Layout {}

    PageBody {
        id: body
        // The top bar lies over the page, whose first gaps keep the text clear of it; in landscape they are small.
        area.padding: ({ size: [Theme.margin, Theme.margin, 0, Theme.margin],
                         configs: { Landscape: [Theme.margin, Theme.margin, 100, Theme.margin] } })
    }
    // Its lower edge rests on the top of the screen until it slides in.
    Card {
        anchorMin: "0,1"
        pivot: "0.5,0"
        color: Theme.page
        radius: 0

        SizeDeltaSizer { height: 196 }
        SmartOverlayHeader { id: slider; scrollRect: body.area.scrollRect; viewportScrollStart: 0.05; viewportScrollEnd: 0.1 }
        Content {
            key: "HeaderOverlay"
            Value { name: "ScrollStart"; target: slider; property: "viewportScrollStart" }
            Value { name: "ScrollEnd"; target: slider; property: "viewportScrollEnd" }
            Value { name: "Header"; target: title; property: "text" }
        }

        Label {
            id: title
            color: Theme.heading
            fontWeight: Theme.semibold
            alignment: TextAnchor.MiddleCenter
            graphic.fitting: FittingMode.StayInBounds
            graphic.minFontSize: Theme.smallSize
            graphic.elides: true
            graphic.lineSpacing: 0
            ScaledRect { margins: [210, 210, Theme.gap, 22] }
        }
        Rule { ScaledRect { anchor: TextAnchor.LowerCenter; height: Theme.hairline } }
    }
    TopBar {
        alignment: TextAnchor.UpperLeft

        BackButton {}
        Filler {}
        OptionsButton {}
        CloseButton {}
    }
}
