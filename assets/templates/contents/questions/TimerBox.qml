import Veltaro.Sveld
import Veltaro.Look

// In landscape the text stands beside the ring, and the card keeps less room above and below them, so that the box
// needs no scroll to be read and shows whole in a phone's window on its side.
RingBox {
    id: root

    padding: ({ size: Theme.margin, configs: { Landscape: [Theme.margin, Theme.margin, Theme.gap, Theme.gap] } })
    figure.fontSize: Theme.bodySize
    group.configs: ({ Landscape: { orientation: SveldAxisAlignedLayoutGroup.Horizontal } })
    values: [
        Value { name: "TimerFill"; target: root.ring.fill; method: "SetFillAmount"; initial: 0 },
        Value { name: "TimerText"; target: root.figure; property: "text" }
    ]
}
