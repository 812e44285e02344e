#pragma once

namespace Quorvane::Veltaro::SceneLogin {

/// These log in with a test account. After a failure, which a popup tells of, they return false, and the launcher
/// opens at the end of the frame.
bool AsSubject();
bool AsAdministrator();

}
