import Veltaro.Sveld

// The roots of these layers are in scenes/DefaultCanvas.qml.
LayoutManager {
    transitionInLayerTag: "FadeIn"
    displayLayerTag: "Display"
    transitionOutLayerTag: "FadeOut"
    blockInputLayerTag: "BlockInput"

    LayoutLayer { tag: "BackgroundLayout"; queuing: LayoutLayer.WaitInQueue }
    LayoutLayer { tag: "ForegroundLayout"; queuing: LayoutLayer.ClosePrevious }
    LayoutLayer { tag: "Overlay"; queuing: LayoutLayer.IgnoreAndAdd }
    LayoutLayer { tag: "SlideOverlay"; queuing: LayoutLayer.ClosePrevious }
    LayoutLayer { tag: "Popup"; queuing: LayoutLayer.WaitInQueue }
    LayoutLayer { tag: "Loading"; queuing: LayoutLayer.IgnoreAndAdd }
    LayoutLayer { tag: "SystemPopup"; queuing: LayoutLayer.WaitInQueue }
    LayoutLayer { tag: "Notifications"; queuing: LayoutLayer.IgnoreAndAdd }
}
