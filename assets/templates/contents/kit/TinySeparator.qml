import Veltaro.Sveld
import Veltaro.Look

Rule {
    Content {}
}
