#pragma once

#include "ui/kit/pages/ContentPageLayout.h"

namespace Quorvane::Veltaro {

/// The plain form that a developer tool is worked from.
class ToolPage : public ContentPageLayout {
public:
    explicit ToolPage(const QString& title, const QString& explanation = {});

    ContentDataPtr AddField(const QString& placeholder, const QString& text = {});
    ContentDataPtr AddPasswordField(const QString& placeholder, const QString& text = {});
    /// A text for ShowOutput to fill.
    ContentDataPtr AddOutput() { return AddText(""); }
    /// The text is never read as tags.
    static void ShowOutput(ContentData& output, const QString& text);
};

}
