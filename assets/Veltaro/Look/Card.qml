import Veltaro.Host
import Veltaro.Sveld

// A rounded, filled rectangle. With a radius of 0 it is a plain one, and with an outline only its frame.
SceneObject {
    property alias graphic: graphic
    property alias color: graphic.color
    property alias radius: graphic.radius
    property alias outline: graphic.outline

    SveldImage { id: graphic; color: Theme.card; radius: Theme.radius }
}
