import Veltaro.Sveld
import Veltaro.Look

VStack {
    id: root

    spacing: Theme.gap

    Content { contentParent: root }
}
