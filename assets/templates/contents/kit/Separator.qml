import Veltaro.Sveld
import Veltaro.Look

VStack {
    padding: [0, 0, Theme.gap, Theme.gap]
    Content {}

    Rule {}
}
