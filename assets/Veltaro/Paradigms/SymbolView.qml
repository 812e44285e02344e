import QtQuick
import Veltaro.Host
import Veltaro.Sveld
import Veltaro.Kit
import Veltaro.Look

// The symbol of the digit that `applier` is given, in the largest square that fits.
SceneObject {
    id: root

    property alias applier: applier
    property color color: Theme.heading
    property real thickness

    SceneObject {
        SveldAspectRatioFitter { aspectMode: SveldAspectRatioFitter.FitInParent; aspectRatio: 1 }
        UiLineDrawer { id: drawer; doNormalization: false; firstLine: Stroke { color: root.color; thickness: root.thickness } }
        UiShapeController { lineDrawer: drawer }
        SymbolDrawApplier { id: applier }
    }
}
