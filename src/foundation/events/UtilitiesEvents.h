#pragma once

#include "foundation/events/BaseArgs.h"

namespace Quorvane::Utilities {

VELTARO_ENUM(UtilitiesEvents, SettingsChanged)

/// A setting that has changed, with its new value in text form.
class SettingsArgs : public BaseArgs<UtilitiesEvents> {
public:
    SettingsArgs(QString key, QString value)
        : _settingKey(std::move(key))
        , _newValue(std::move(value))
    {
    }

    const QString& SettingKey() const { return _settingKey; }
    const QString& NewValue() const { return _newValue; }
    QString ToString() const override { return _settingKey + " = " + _newValue; }

private:
    QString _settingKey;
    QString _newValue;
};

}
