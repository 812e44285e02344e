import Veltaro.Kit

// The buttons at the foot of a popup, one above the other.
VStack {
    padding: [Theme.margin, Theme.margin, 0, 0]
    spacing: Theme.gap

    IgnoredWhenEmpty {}
    Unshrinkable {}
}
