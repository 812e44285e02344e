import Veltaro.Host
import Veltaro.Sveld

// Takes up the width that is left in an HStack.
SceneObject {
    SveldLayoutElement { flexibleWidth: 1 }
}
