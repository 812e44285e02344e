/*
 * Polls one pixel through Xlib and clicks through the XTest extension, so that the times it prints
 * come from outside the process that shows the pictures. A picture lasts as long as the pixel
 * keeps its colour: a change is at once the going of one picture and the coming of the next, so
 * neighbouring pictures must differ in colour. Only pure red and pure green are clicked.
 */
#include "Onlooker.h"

#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <thread>

namespace Quorvane {
namespace {

using namespace std::chrono;

unsigned long ColorAt(Display* display, QPoint point)
{
    XImage* image = XGetImage(display, DefaultRootWindow(display), point.x(), point.y(), 1, 1, AllPlanes, ZPixmap);
    const unsigned long color = XGetPixel(image, 0, 0) & 0xFFFFFF;
    XDestroyImage(image);
    return color;
}

void SetButton(Display* display, bool isDown)
{
    XTestFakeButtonEvent(display, Button1, isDown, CurrentTime);
    // Sends the event now; otherwise it could wait in Xlib's output buffer during the sleep that
    // follows.
    XFlush(display);
}

double Between(steady_clock::time_point from, steady_clock::time_point to)
{
    return duration<double, std::milli>(to - from).count();
}

}

int RunOnlooker(QPoint watched, QPoint button, int pictures)
{
    const std::unique_ptr<Display, decltype(&XCloseDisplay)> connection(XOpenDisplay(nullptr), XCloseDisplay);
    Display* display = connection.get();
    if (!display)
        return 1;
    XTestFakeMotionEvent(display, -1, button.x(), button.y(), CurrentTime);

    std::minstd_rand dice;
    auto came = steady_clock::now();
    for (int picture = 0; picture < pictures; ++picture) {
        const unsigned long color = ColorAt(display, watched);
        // For a picture without a click the first time is thus 0, and the second equals the third.
        auto released = came;
        if (color == 0xFF0000 || color == 0x00FF00) {
            // Past the double-tap interval (400 ms) since the last press, which a trial would take for the second
            // half of a double tap, as a participant's next tap on a picture that comes at once.
            std::this_thread::sleep_for(microseconds(450'000 + dice() % 200'000));
            SetButton(display, true);
            std::this_thread::sleep_for(60ms);
            released = steady_clock::now();
            SetButton(display, false);
        }
        while (ColorAt(display, watched) == color)
            std::this_thread::sleep_for(100us);
        const auto went = steady_clock::now();
        std::printf("%f %f %f\n", Between(came, released), Between(released, went), Between(came, went));
        came = went;
    }
    return 0;
}

}
