#pragma once

#include "rest/records/core/ForEach.h"

#include <QString>

/// The names by which code reaches the assets: Globals::Contents::MainButton, Globals::Contents::MainButton.Value.Text,
/// Globals::Layouts::ContentPage.Content.MainContainer.Value.Spacing.
namespace Quorvane::Veltaro::Globals {

/// Serves wherever a QString is asked for.
struct Identifier {
    const char* Id;

    operator QString() const { return QString::fromLatin1(Id); }
};

// clang-format off
#define GLOBALS_AGAIN() GLOBALS_STEP
#define GLOBALS_STEP(name, ...) Identifier name{#name}; __VA_OPT__(GLOBALS_AGAIN VELTARO_PARENS(__VA_ARGS__))
/// One Identifier for each name, which holds that name.
#define GLOBALS_NAMES(...) __VA_OPT__(VELTARO_RESCAN_16(GLOBALS_STEP(__VA_ARGS__)))

namespace Tags {
inline constexpr struct {
    GLOBALS_NAMES(BackgroundLayout, ForegroundLayout, Overlay, Popup, Loading, SystemPopup, Notifications, SlideOverlay)
} LayoutParent;
inline constexpr struct { GLOBALS_NAMES(FadeOut, FadeIn, Display, BlockInput) } Custom;
inline constexpr struct { GLOBALS_NAMES(Background, Layout) } HostDefault;
}

#define PART(key, ...) struct : Identifier { struct { GLOBALS_NAMES(__VA_ARGS__) } Value{}; } key{{#key}};
#define PART_AS(constant, key) Identifier constant{key};
#define CONTENT(id, ...) namespace Contents { inline constexpr PART(id, __VA_ARGS__) }
#define LAYOUT(id, containers, ...) namespace Layouts { inline constexpr struct : Identifier { \
    struct { GLOBALS_NAMES containers } Container{}; \
    struct { __VA_ARGS__ } Content{}; \
} id{{&#id[#id[0] == '_']}}; }
#include "ui/kit/base/TemplateNames.inc"
#undef LAYOUT
#undef CONTENT
#undef PART_AS
#undef PART
// clang-format on

}
