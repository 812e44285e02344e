#pragma once

/// The app-wide switch for whoever handles a request's failure themselves. Main thread only.
namespace Quorvane::Veltaro::NetworkErrorPopups {

/// While true, a failed request opens no popup. It is false again when the scene is cleared.
bool AreSuppressed();
void SetSuppressed(bool suppressed);

}
