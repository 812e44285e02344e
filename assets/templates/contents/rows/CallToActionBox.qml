import Veltaro.Sveld
import Veltaro.Look

VStack {
    id: root

    padding: 48
    spacing: Theme.gap

    SveldImage { color: Theme.card; radius: Theme.radius }
    SveldValueApplier { id: applier }
    Content {
        contentParent: root
        Value { name: "ElementSpacing"; target: applier; method: "SetOptimizedSpacing" }
    }
}
