import Veltaro.Host
import Veltaro.Sveld

SceneObject {
    Layout {}

    SceneObject {
        id: list
        Container { key: "List"; contentParent: list }
    }
    SceneObject {
        id: box
        Content { key: "Box"; contentParent: box }
    }
}
