import Veltaro.Host
import Veltaro.Sveld
import Veltaro.Kit
import Veltaro.Look

SceneObject {
    Layout {}

    SceneObject {
        // It slides by the share of the screen that the sheet has below it.
        SlideController { borderTop: 0.6 * 1920; borderBottom: 0 }

        Sheet {
            name: "Panel"
            padding: [0, 0, 0, Theme.largeRadius]
            anchorMin: "0,-0.6"
            anchorMax: "1,0"

            // Its head shows above the edge of the screen, and its lower corners never do.
            ScaledRect { margins: [0, 0, -250, -Theme.largeRadius] }

            SceneObject {
                SveldLayoutElement { minHeight: 70 }
                // A tap folds the sheet out, and in again. It reaches further than the grip, for a finger.
                SlideHandle {}

                SceneObject {
                    ScaledRect { anchor: TextAnchor.MiddleCenter; height: 144 }
                    InteractionArea {}
                }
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
}
