import Veltaro.Sveld
import Veltaro.Kit
import Veltaro.Look

// Contents one above the other. Beside others it takes its "Share" of the width; while empty it takes no room.
VStack {
    id: root

    spacing: Theme.gap

    // Beside others only its share decides its width, whatever its contents would ask.
    SveldLayoutElement { id: size; minWidth: 0; preferredWidth: 0; flexibleWidth: 1 }
    IgnoredWhenEmpty {}
    Content {
        contentParent: root
        Value { name: "Share"; target: size; property: "flexibleWidth" }
    }
}
