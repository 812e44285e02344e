import Veltaro.Host
import Veltaro.Sveld

// One line of a drawing or a symbol.
SceneObject {
    property alias color: line.color
    property alias thickness: line.lineThickness

    SveldUiLineRenderer { id: line; texture: "pictures/pen.svg"; raycastTarget: false }
}
