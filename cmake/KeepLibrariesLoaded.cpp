// Linked into the programs only when they are built with the sanitizers.
//
// The graphics driver keeps caches until it is unloaded, and it is unloaded when a program closes its window
// before it exits. The leak checker then sees those caches with no library name, so the suppressions cannot match
// them, and every clean run of a program would be reported as a leak. Keeping every library loaded until the
// process ends lets the checker name the driver.
extern "C" int dlclose(void*)
{
    return 0;
}
