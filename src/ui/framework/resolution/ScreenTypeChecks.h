#pragma once

#include "host/core/Enum.h"
#include "ui/framework/Namespace.h"

namespace Quorvane::SveldUi {

/// One condition of a screen configuration.
struct IScreenTypeCheck {
    /// Whether the configuration uses this check at all.
    bool IsActive = false;

    virtual bool IsScreenType() const = 0;

protected:
    ~IScreenTypeCheck() = default;
};

/// A square screen counts as landscape.
struct IsCertainScreenOrientation final : IScreenTypeCheck {
    VELTARO_NESTED_ENUM(Orientation, Portrait, Landscape)

    Orientation ExpectedOrientation = Orientation::Landscape;

    bool IsScreenType() const override;
};

/// Passes from the minimum size up to, but not including, the maximum.
struct IsScreenOfCertainSize final : IScreenTypeCheck {
    VELTARO_NESTED_ENUM(ScreenMeasure, Width, Height, Diagonal)
    VELTARO_NESTED_ENUM(UnitType, Inches, Centimeters)

    ScreenMeasure MeasureType = ScreenMeasure::Height;
    UnitType Units = UnitType::Inches;

    float MinSize() const { return _minSizeInInches * UnitsPerInch(); }
    void SetMinSize(float size) { _minSizeInInches = size / UnitsPerInch(); }
    float MaxSize() const { return _maxSizeInInches * UnitsPerInch(); }
    void SetMaxSize(float size) { _maxSizeInInches = size / UnitsPerInch(); }

    bool IsScreenType() const override;

private:
    float UnitsPerInch() const;
    float MeasureInPixels() const;

    float _minSizeInInches = 4.7f;
    float _maxSizeInInches = 7.6f;
};

/// Tests width / height against a range that includes both of its ends.
struct IsCertainAspectRatio final : IScreenTypeCheck {
    float MinAspect = 0.66f;
    float MaxAspect = 1.5f;
    bool Inverse = false;

    bool IsScreenType() const override;
};

/// Tests the kind of device.
struct IsScreenOfCertainDeviceInfo final : IScreenTypeCheck {
    VELTARO_NESTED_ENUM(DeviceInfo, Other, Handheld, Console, Desktop, TouchScreen, VirtualReality)

    DeviceInfo ExpectedDeviceInfo = DeviceInfo::Other;

    bool IsScreenType() const override;
};

}
