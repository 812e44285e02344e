#pragma once

namespace Quorvane::Veltaro {

class Bootstrap;

/// The app's observers, and the calls by which lower floors reach higher ones.
namespace Observers {

/// The order counts: of the handlers of one event, those that subscribed first run first.
void Create();
void Wire(Bootstrap& bootstrap);

}
}
