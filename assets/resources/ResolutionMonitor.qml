import Veltaro.Sveld

ResolutionMonitor {
    optimizedResolutionFallback: "1080,1920"
    optimizedScreens: [
        { name: "Portrait", orientation: "Portrait", resolution: [1080, 1920] },
        { name: "Landscape", orientation: "Landscape", resolution: [1920, 1080] }
    ]
    // The first slot is the rule that every size of a template follows, unless it names another.
    staticSizerMethods: [
        { typeName: "Quorvane.Veltaro.App.UI.SveldUiSizer", methodName: "VeltaroSpecialSizing" }
    ]
}
