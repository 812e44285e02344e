import Veltaro.Sveld
import Veltaro.Look

RingBox {
    id: root

    figure.fontSize: Theme.bodySize
    values: [
        Value { name: "TimerFill"; target: root.ring.fill; method: "SetFillAmount"; initial: 0 },
        Value { name: "TimerText"; target: root.figure; property: "text" }
    ]
}
