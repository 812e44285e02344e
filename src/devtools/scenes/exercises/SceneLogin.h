#pragma once

class QString;

namespace Quorvane::Veltaro::SceneLogin {

/// These log in with a test account. After a failure, which a popup tells of, they return false, and the launcher
/// opens at the end of the frame. The subject's login is kept from one run to the next, and replaces any other.
bool AsSubject();
bool AsAdministrator();

/// Tells of a failure in a popup, and opens the launcher at the end of the frame.
void FailAndLeadBack(const QString& header, const QString& text);

}
