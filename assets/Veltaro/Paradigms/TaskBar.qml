import Veltaro.Host
import Veltaro.Sveld
import Veltaro.Look

// The top of a paradigm screen: what to do, the pause button and the time bar. Its height never changes, so that the
// picture below stays where it is.
SceneObject {
    property alias headerKey: header.key

    SveldLayoutElement { minHeight: 240; preferredHeight: 240 }

    TextContent {
        id: header
        key: "Header"
        alignment: TextAnchor.MiddleLeft
        color: Theme.heading
        fontWeight: Theme.semibold
        graphic.fitting: FittingMode.StayInBounds
        graphic.minFontSize: Theme.smallSize
        ScaledRect { margins: [Theme.margin, 204, 20, 60] }
    }
    PauseButton {
        ScaledRect { anchor: TextAnchor.UpperRight; width: Theme.touchSize; height: Theme.touchSize; offset: "-48,-28" }
    }
    TimeBar {
        key: "TimeBar"
        ScaledRect { anchor: TextAnchor.LowerCenter; height: 24; margins: [Theme.margin, Theme.margin, 0, 24] }
    }
}
