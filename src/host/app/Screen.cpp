/*
 * Holds the surface's size and dpi; a new size is stored before the scene is fitted, so Size() is
 * already up to date then.
 */
#include "host/app/Screen.h"

#include "host/scene/Scene.h"

namespace Quorvane::Screen {
namespace {

Vector2 currentSize{1080, 1920};
float currentDpi = 96;

}

Vector2 Size()
{
    return currentSize;
}

void SetSize(Vector2 size)
{
    currentSize = size;
    Scene::FitToScreen();
}

float Dpi()
{
    return currentDpi;
}

void SetDpi(float dpi)
{
    currentDpi = dpi;
}

}
