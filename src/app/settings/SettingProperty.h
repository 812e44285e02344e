#pragma once

/// Declares `Name()` and `SetName(value)` for a key of a settings store. For an encrypted key the fallback cipher
/// and the compression follow the default.
#define VELTARO_SETTING(Name, Type, key, defaultValue, ...)                                                            \
    Type Name()                                                                                                        \
    {                                                                                                                  \
        return Get<Type>(key, defaultValue __VA_OPT__(, ) __VA_ARGS__);                                                \
    }                                                                                                                  \
    void Set##Name(const Type& value)                                                                                  \
    {                                                                                                                  \
        Set<Type>(key, value __VA_OPT__(, ) __VA_ARGS__);                                                              \
    }
