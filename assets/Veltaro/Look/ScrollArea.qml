import Veltaro.Host
import Veltaro.Sveld
import Veltaro.Kit

// Scrolls `stack` up and down, with a bar that shows whenever there is more to see. In a group it asks for the height
// of its contents, and makes do with less. Fixed children go into `items`.
SceneObject {
    property alias scrollRect: scrollRect
    property alias stack: stack
    property alias items: stack.data
    property alias padding: stack.padding
    property alias spacing: stack.spacing
    // Its SetPivotY and SetAnchorsY place contents that are shorter than the area; SetOptimizedSpacing parts them.
    property alias applier: applier

    InteractionArea {}
    ScrollContentHeight { content: stack }
    SveldScrollRect { id: scrollRect; content: stack; horizontal: false; verticalScrollbar: bar }

    SceneObject {
        RectMask {}

        VStack {
            id: stack
            anchorMin: "0,1"
            pivot: "0.5,1"
            padding: [Theme.margin, Theme.margin, Theme.smallGap, Theme.margin]
            spacing: Theme.gap

            SveldContentSizeFitter { verticalFit: SveldContentSizeFitter.PreferredSize }
            SveldValueApplier { id: applier }
        }
    }
    SceneObject {
        name: "Scrollbar"
        active: false

        ScaledRect { anchor: TextAnchor.MiddleRight; width: 14; margins: [0, 20, Theme.smallGap, Theme.smallGap] }
        SveldImage { color: Theme.disabled; radius: Theme.round; raycastTarget: false }
        SveldScrollbar { id: bar; direction: TrackControl.BottomToTop; handle: thumb; tints: false }
        SpokenName { term: "spoken_scrollbar" }

        SceneObject {
            id: thumb
            SveldImage { color: Theme.outline; radius: Theme.round; raycastTarget: false }
        }
    }
}
