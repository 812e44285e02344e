#pragma once

#include "foundation/data/SingletonScriptableObject.h"
#include "ui/framework/resolution/DpiManager.h"
#include "ui/framework/resolution/ImpactMode.h"
#include "ui/framework/resolution/ScreenTypeConditions.h"
#include "ui/framework/resolution/StaticSizerMethod.h"

#include <array>
#include <deque>

namespace Quorvane::SveldUi {

/// Knows the screen configurations and which of them apply, and tells the scene when the screen changes.
class ResolutionMonitor : public QObject, public SingletonScriptableObject<ResolutionMonitor> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QPointF optimizedResolutionFallback MEMBER _optimizedResolutionFallback)
    Q_PROPERTY(float optimizedDpiFallback MEMBER _optimizedDpiFallback)
    Q_PROPERTY(QString fallbackName MEMBER _fallbackName)
    Q_PROPERTY(QVariantList optimizedScreens MEMBER _authoredScreens WRITE AuthorScreens)
    Q_PROPERTY(QVariantList staticSizerMethods MEMBER _authoredMethods WRITE AuthorMethods)
    Q_PROPERTY(QVariantList dpiOverrides MEMBER _authoredDpiOverrides WRITE AuthorDpiOverrides)

public:
    static constexpr auto FilePath = "Quorvane/Resources/ResolutionMonitor";

    /// In the order of their priority.
    std::deque<ScreenTypeConditions>& OptimizedScreens() { return _optimizedScreens; }
    std::array<StaticSizerMethod, 5>& StaticSizerMethods() { return _staticSizerMethods; }
    DpiManager& Densities() { return _dpiManager; }
    const QString& FallbackName() const { return _fallbackName; }

    /// These four tell of the last check.
    static Vector2 CurrentResolution() { return Measured()._lastScreen->Resolution; }
    static float CurrentDpi() { return Measured()._lastScreen->Dpi; }
    /// The first active one, or null.
    static const ScreenTypeConditions* CurrentScreenConfiguration();
    static std::vector<const ScreenTypeConditions*> GetCurrentScreenConfigurations();

    static const ScreenTypeConditions* GetConfig(const QString& name);

    /// The reference screen where no configuration applies. Another value runs a full check at once.
    static Vector2 OptimizedResolutionFallback() { return Instance()._optimizedResolutionFallback; }
    static void SetOptimizedResolution(Vector2 resolution);
    static float OptimizedDpiFallback() { return Instance()._optimizedDpiFallback; }
    static void SetOptimizedDpi(float dpi);

    /// The reference screen of a configuration. Any other name gives the fallback.
    static Vector2 GetOptimizedResolution(const QString& screenName);
    static float GetOptimizedDpi(const QString& screenName);
    static ScreenInfo GetOpimizedScreenInfo(const QString& name);
    static bool IsOptimizedResolution(int width, int height);

    /// Calls the function in the mode's slot. 1 when the slot is empty or the asset is not loaded.
    static float InvokeStaticMethod(ImpactMode mode, const Component* caller, Vector2 optimizedResolution,
        Vector2 actualResolution, float optimizedDpi, float actualDpi);

    static void SetDirty() { Instance()._isDirty = true; }
    /// Runs a full check if the screen has another size, or SetDirty asked for one.
    static void Update();

private:
    /// The instance, after it has looked at the screen at least once.
    static ResolutionMonitor& Measured();
    void Measure();
    void ResolutionChanged();
    const ScreenTypeConditions* OwnReference(const QString& screenName) const;

    void AuthorScreens(const QVariantList& entries);
    void AuthorMethods(const QVariantList& entries);
    void AuthorDpiOverrides(const QVariantList& entries);

    QPointF _optimizedResolutionFallback{1080, 1920};
    float _optimizedDpiFallback = 96;
    QString _fallbackName = QStringLiteral("Portrait");
    std::deque<ScreenTypeConditions> _optimizedScreens{ScreenTypeConditions("Landscape", {.orientation = true})};
    std::array<StaticSizerMethod, 5> _staticSizerMethods;
    DpiManager _dpiManager;
    QVariantList _authoredScreens;
    QVariantList _authoredMethods;
    QVariantList _authoredDpiOverrides;

    std::optional<ScreenInfo> _lastScreen;
    bool _isDirty = false;
};

}
