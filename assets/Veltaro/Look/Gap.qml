import Veltaro.Host
import Veltaro.Sveld
import Veltaro.Kit

// An empty content. A negative "Height" counts as none, so contents never overlap. In landscape a big one shrinks.
SceneObject {
    id: root

    property alias key: content.key
    property alias size: element.preferredHeight
    property alias landscapeMost: height.landscapeMost

    SveldLayoutElement { id: element; preferredHeight: Theme.margin }
    GapHeight { id: height }
    Content {
        id: content
        Value { name: "Height"; target: height; method: "SetHeight" }
        Value { name: "Alpha"; target: root; property: "opacity" }
    }
}
