import Veltaro.Host
import Veltaro.Sveld

// An empty content. A negative "Height" counts as none, so contents never overlap.
SceneObject {
    id: root

    property alias key: content.key
    property alias size: element.preferredHeight

    SveldLayoutElement { id: element; preferredHeight: Theme.margin }
    SveldValueApplier { id: applier }
    Content {
        id: content
        Value { name: "Height"; target: applier; method: "SetOptimizedHeight" }
        Value { name: "Alpha"; target: root; property: "opacity" }
    }
}
