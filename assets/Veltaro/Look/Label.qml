import Veltaro.Host
import Veltaro.Sveld

// Body text that wraps.
SceneObject {
    property alias graphic: graphic
    property alias text: graphic.text
    property alias color: graphic.color
    property alias fontSize: graphic.fontSize
    property alias fontWeight: graphic.fontWeight
    property alias alignment: graphic.alignment

    SveldRichText {
        id: graphic
        color: Theme.text
        fontSize: Theme.bodySize
        lineSpacing: Theme.lineSpacing
        raycastTarget: false
    }
}
