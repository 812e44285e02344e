/*
 * Tells whether the present screen meets a single condition. Orientation and size use the
 * resolution and DPI that ResolutionMonitor kept from its last check, the aspect ratio asks Screen
 * directly, and the device check asks Device. None of them looks at its own IsActive;
 * ScreenTypeConditions::IsScreenType skips the ones that are off. An enum value without a case
 * raises NotImplementedException.
 */
#include "ui/framework/resolution/ScreenTypeChecks.h"

#include "host/app/Device.h"
#include "host/app/Screen.h"
#include "host/core/Exception.h"
#include "host/values/Format.h"
#include "ui/framework/resolution/ResolutionMonitor.h"

namespace Quorvane::SveldUi {
namespace {

// Returns the exception, so that callers write the throw themselves and a switch without a match
// visibly ends there.
NotImplementedException Unsupported(auto value)
{
    return NotImplementedException(Format("The {0} {1} is not supported.", DescribeEnum(value).Name(), value));
}

}

bool IsCertainScreenOrientation::IsScreenType() const
{
    const Vector2 size = ResolutionMonitor::CurrentResolution();
    switch (ExpectedOrientation) {
    case Orientation::Portrait:
        return size.x < size.y;
    case Orientation::Landscape:
        return size.y <= size.x;
    }
    throw Unsupported(ExpectedOrientation);
}

bool IsScreenOfCertainSize::IsScreenType() const
{
    // Both bounds are held in inches whatever Units says, so no conversion is needed: a height of
    // 1080 pixels at 160 DPI is 6.75 inches and passes the default 4.7 to 7.6.
    const float inches = MeasureInPixels() / ResolutionMonitor::CurrentDpi();
    return inches >= _minSizeInInches && inches < _maxSizeInInches;
}

// Multiplying by this turns inches into Units and dividing turns them back: 12.7 centimeters are
// stored as 5 inches.
float IsScreenOfCertainSize::UnitsPerInch() const
{
    switch (Units) {
    case UnitType::Inches:
        return 1;
    case UnitType::Centimeters:
        return 2.54f;
    }
    throw Unsupported(Units);
}

float IsScreenOfCertainSize::MeasureInPixels() const
{
    const Vector2 size = ResolutionMonitor::CurrentResolution();
    switch (MeasureType) {
    case ScreenMeasure::Width:
        return size.x;
    case ScreenMeasure::Height:
        return size.y;
    case ScreenMeasure::Diagonal:
        return size.Magnitude();
    }
    throw Unsupported(MeasureType);
}

bool IsCertainAspectRatio::IsScreenType() const
{
    const float aspect = Screen::Size().x / Screen::Size().y;
    // 1920 x 1080 gives about 1.78, which fails the default range and passes with Inverse.
    return Inverse ? aspect < MinAspect || aspect > MaxAspect : aspect >= MinAspect && aspect <= MaxAspect;
}

bool IsScreenOfCertainDeviceInfo::IsScreenType() const
{
    const Device& device = Device::Current();
    switch (ExpectedDeviceInfo) {
    case DeviceInfo::Other:
        return device.kind == DeviceKind::Unknown && !device.hasOnScreenKeyboard;
    case DeviceInfo::Handheld:
        return device.kind == DeviceKind::Handheld;
    case DeviceInfo::Console:
        return device.kind == DeviceKind::Console;
    case DeviceInfo::Desktop:
        return device.kind == DeviceKind::Desktop;
    case DeviceInfo::TouchScreen:
        // The kind plays no part here, so a handheld with an on-screen keyboard passes both as
        // Handheld and as TouchScreen.
        return device.hasOnScreenKeyboard;
    case DeviceInfo::VirtualReality:
        return false;
    }
    throw Unsupported(ExpectedDeviceInfo);
}

}
