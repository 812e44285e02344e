#pragma once

#include "ui/framework/resolution/ScreenInfo.h"
#include "ui/framework/resolution/ScreenTypeChecks.h"

#include <QStringList>
#include <QVariant>

namespace Quorvane::SveldUi {

/// A named screen configuration: when it applies, and the screen that its sizes were authored for.
struct ScreenTypeConditions {
    /// The checks that start switched on.
    struct Checks {
        bool orientation = false;
        /// Both the size and the aspect ratio.
        bool bigger = false;
        bool deviceType = false;
    };

    ScreenTypeConditions() = default;
    ScreenTypeConditions(const QString& name, Checks checks);
    /// From an entry of the monitor's asset; docs/templates.md lists the keys.
    static ScreenTypeConditions FromTemplate(const QVariant& entry);

    /// Runs the checks that are switched on, and keeps the result in IsActive.
    bool IsScreenType();

    Vector2 OptimizedResolution() const;
    int OptimizedWidth() const { return static_cast<int>(OptimizedResolution().x); }
    int OptimizedHeight() const { return static_cast<int>(OptimizedResolution().y); }
    float OptimizedDpi() const;

    QString Name = QStringLiteral("Screen");
    IsCertainScreenOrientation CheckOrientation;
    IsScreenOfCertainSize CheckScreenSize;
    IsCertainAspectRatio CheckAspectRatio;
    IsScreenOfCertainDeviceInfo CheckDeviceType;
    /// Without one, the monitor's fallback stands in.
    std::optional<ScreenInfo> OptimizedScreenInfo = ScreenInfo{{1920, 1080}, 96};
    /// Configurations whose entries stand in where a component has none for this one.
    QStringList Fallbacks;
    bool IsActive = false;
};

}
