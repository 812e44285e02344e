import Veltaro.Host
import Veltaro.Sveld

SceneObject {
    id: root

    Container { contentParent: root }

    SceneObject {}
}
