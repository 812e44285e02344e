import Veltaro.Host
import Veltaro.Sveld
import Veltaro.Kit

// The symbol of the digit that `applier` is given, in the largest square that fits.
SceneObject {
    property alias applier: applier
    property alias stroke: drawer.firstLine

    SceneObject {
        SveldAspectRatioFitter { aspectMode: SveldAspectRatioFitter.FitInParent; aspectRatio: 1 }
        UiLineDrawer { id: drawer; doNormalization: false }
        UiShapeController { lineDrawer: drawer }
        SymbolDrawApplier { id: applier }
    }
}
