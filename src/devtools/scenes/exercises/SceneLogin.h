#pragma once

namespace Quorvane::Veltaro::SceneLogin {

/// These log in with a test account. After a failure, which a popup tells of, they return false.
bool AsSubject();
bool AsAdministrator();

}
