#pragma once

#include "devtools/robot/driver/OpenScreen.h"

#include <QQuickWindow>
#include <QSet>

namespace Quorvane::Veltaro {

/// Looks once at each new screen: it reports what no participant should get to see, and can save a picture.
class Inspector {
public:
    using Reporter = std::function<void(const QString& fault)>;

    /// Pictures are named after `picturePrefix`, a path, with a number and the screen's template added.
    Inspector(QQuickWindow& window, std::optional<QString> picturePrefix, Reporter report);

    /// Does nothing while a screen is moving.
    void Look();
    /// Of the window as it is now. Returns the path; raises IOException.
    QString SavePicture(const QString& name);

    /// A translation key or an unfilled placeholder in the text.
    static std::optional<QString> BareKeyIn(const QString& text);
    /// Bare keys, texts that overflow their place, texts under a control or a sheet, and texts and controls beyond the
    /// edge of the display.
    static QStringList FaultsOf(const OpenScreen& screen);

private:
    QQuickWindow& _window;
    std::optional<QString> _picturePrefix;
    Reporter _report;
    QSet<QString> _seen;
};

}
