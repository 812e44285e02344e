import Veltaro.Host
import Veltaro.Sveld
import Veltaro.Kit

// The picture above the thanks. Where the window is too short for both, as on its side, it gives way with the gaps of
// the page, so that the heading and the text below it show whole above the button.
SceneObject {
    SveldLayoutElement { preferredHeight: 640 }
    // Whole on its side too, unless the page needs the room.
    GapHeight { landscapeMost: 640; leastShare: 0.5 }
    Content {}

    SceneObject {
        SveldImage { sprite: "pictures/finish.svg"; preserveAspect: true; raycastTarget: false }
        ScaledRect { anchor: TextAnchor.MiddleCenter; width: 800 }
    }
}
