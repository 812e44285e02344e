import Veltaro.Sveld
import Veltaro.Look

// In landscape the text stands beside the ring, so that the box needs no scroll to be read.
RingBox {
    id: root

    figure.fontSize: Theme.bodySize
    group.configs: ({ Landscape: { orientation: SveldAxisAlignedLayoutGroup.Horizontal } })
    values: [
        Value { name: "TimerFill"; target: root.ring.fill; method: "SetFillAmount"; initial: 0 },
        Value { name: "TimerText"; target: root.figure; property: "text" }
    ]
}
