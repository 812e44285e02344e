/*
 * Gathers the colours, sizes, limits and durations that screens share, so that a change here
 * reaches each user of the constant. Five colours also come as parsed values through functions.
 */
#pragma once

#include "host/values/Color.h"

/// What screens set in code. Sizes and spaces are in the units of the reference screen, 1080 by 1920.
namespace Quorvane::Veltaro::LayoutConstants {

namespace Colors {
inline const QString FontGreyHex = "#4A4A4A";
inline const QString DisabledGreyHex = "#999999";
inline const QString InfoBlueHex = "#545CC4";
inline const QString SuccessGreenHex = "#7CD23D";
inline const QString ErrorRedHex = "#FF354D";
// This string and the two after it have no function that returns a Color, so a caller that needs
// one has to parse it.
inline const QString AssignmentBoxGrey = "#F5F5F5";
inline const QString White = "#FFFFFF";
inline const QString DropShadow = "#00000050";

Color FontGrey();
Color DisabledGrey();
Color InfoBlue();
Color SuccessGreen();
Color ErrorRed();
}

namespace FontSizes {
constexpr float RegularTextSize = 58;
constexpr float SmallTextSize = 46;
constexpr float LanguageSelectTextSize = 64;
constexpr float LanguageSelectIconSize = 86;
}

namespace Spaces {
constexpr float Regular = 60;
constexpr float Big = 100;
// The half and double steps are written out, 30 and 120 for 60, 200 for 100, so they must be
// changed together with Regular or Big.
constexpr float HalfRegular = 30;
constexpr float DoubleRegular = 120;
constexpr float DoubleBig = 200;
constexpr float MultipleChoiceQuestionSpace = 10;
constexpr float LanguageSelectItemSpacing = 20;
}

namespace Text {
constexpr int NickNameInputFieldCharacterLimit = 20;
constexpr int TwoFactorAuthCharacterLimit = 6;
inline const QString ThreeSpaces = "   ";
}

namespace EmojiAlias {
inline const QString InfoIcon = ":info_icon:";
}

/// In seconds, unless the name says otherwise.
namespace Timings {
constexpr int TwoFactorCodeExpirationTimeMinutes = 5;
constexpr float PatternCompletionViewResultDuration = 2;
constexpr float DefaultSmallNotificationDuration = 1.5f;
constexpr float ConfirmEmailPopupTimeSeconds = 0.5f;
// A plain multiplier, not a duration.
constexpr float WaitForNotificationFeedbackFactor = 1.5f;
// Follows both of its factors: 1.5 s times 1.5 gives 2.25 s.
constexpr float WaitForStepFeedbackDuration = DefaultSmallNotificationDuration * WaitForNotificationFeedbackFactor;
}

namespace UiStrings {
inline const QString DictKeyTermsToggleLocalizationKey = "localizationKey";
inline const QString DictKeyTermsToggleCategory = "category";
}

}
