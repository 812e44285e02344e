import Veltaro.Host
import Veltaro.Sveld
import Veltaro.Look

SceneObject {
    Layout {}

    Sheet {
        name: "Panel"
        padding: [0, 0, 0, Theme.largeRadius]

        // Its lower corners lie beyond the edge of the screen.
        ScaledRect { anchor: TextAnchor.LowerCenter; height: 1250; offset: [0, -Theme.largeRadius] }

        SceneObject {
            SveldLayoutElement { minHeight: 100 }

            Card {
                color: Theme.outline
                radius: Theme.round
                ScaledRect { anchor: TextAnchor.MiddleCenter; width: 150; height: 14 }
            }
        }
        ScrollArea {
            id: area
            spacing: 0
            SveldLayoutElement { flexibleHeight: 1 }
            Content { key: "SlideUpPanelContent"; contentParent: area.stack }
        }
    }
}
