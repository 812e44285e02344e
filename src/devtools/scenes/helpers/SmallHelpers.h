#pragma once

#include "host/scene/Component.h"

namespace Quorvane::Veltaro {

// The BuildScene of each shows a page that says what there is to see.

/// Saves the window's picture when F12 is released.
class CaptureScreenShot : public Component {
public:
    static constexpr auto ScreenShotFormat = ".png";
    static void BuildScene();

    CaptureScreenShot(const QString& screenShotPath, const QString& screenShotName)
        : _path(screenShotPath + screenShotName + ScreenShotFormat)
    {
    }

    const QString& ScreenShotPath() const { return _path; }
    void SaveScreenShot() const;

private:
    void OnUpdate() override;

    const QString _path;
};

/// Hides the object named "Attention", if there is one.
class Attention : public Component {
public:
    static void BuildScene();

private:
    void OnStart() override;
};

/// Keeps its object at the pointer.
class FollowMouse : public Component {
public:
    static void BuildScene();

private:
    void OnUpdate() override;
};

/// Lets an error escape in its first frame, and again after every 60 quiet ones.
class CrashReportTester : public Component {
public:
    static void BuildScene();

private:
    void OnUpdate() override;

    int _updatesBeforeException = 0;
};

}
