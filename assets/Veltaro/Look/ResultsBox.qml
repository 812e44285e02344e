import Veltaro.Sveld

RingBox {
    id: root

    values: [
        Value { name: "ResultFillAmount"; target: root.ring.fill; method: "SetFillAmount"; initial: 0 },
        Value { name: "ResultText"; target: root.figure; property: "text" },
        Value { name: "BackgroundColor"; target: applier; method: "SetColor" }
    ]

    ValueApplier { id: applier; target: root.background }
}
