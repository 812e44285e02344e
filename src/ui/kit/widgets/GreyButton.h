#pragma once

#include "host/localization/LocalizedString.h"
#include "ui/framework/templates/ContentData.h"

namespace Quorvane::Veltaro {

/// Lets a main button that is grey say, when it is tapped, what is still missing before it works. A participant who
/// taps a grey button and sees nothing happen does not know whether the app is stuck.
namespace GreyButton {

/// `missing` is asked at each tap, so that the words can follow what is filled in so far.
void SayWhatIsMissing(const ContentDataPtr& button, Owner owner, std::function<LocalizedString()> missing);
void SayWhatIsMissing(const ContentDataPtr& button, Owner owner, const QString& textKey);
/// The same for a button that is no content of its own, such as one inside a content's template.
void SayWhatIsMissing(SceneObject& button, Owner owner, std::function<LocalizedString()> missing);

}

}
