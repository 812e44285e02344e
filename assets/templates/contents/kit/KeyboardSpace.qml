import Veltaro.Host
import Veltaro.Sveld
import Veltaro.Kit

SceneObject {
    Content {}
    KeyboardHeight {}
}
