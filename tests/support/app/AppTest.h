#pragma once

#include "app/settings/Settings.h"
#include "support/FakeDevice.h"
#include "support/HostTest.h"

namespace Quorvane::Veltaro {

/// The part of WithApp that needs no particular fixture.
class AppEnvironment {
protected:
    AppEnvironment();
    ~AppEnvironment();

    /// Forgets all that the stores hold in memory and loads their files, as the app's next start would.
    static void ReopenSettings();

    FakeDevice device;
};

/// Adds to HostTest, WindowTest or a fixture derived from them a fake device, and settings that are initialised in
/// the temporary folder. All of it is reset afterwards.
template <std::derived_from<HostTest> Fixture>
class WithApp : public Fixture, protected AppEnvironment {
protected:
    using Fixture::Fixture;
};

using AppTest = WithApp<HostTest>;

}
