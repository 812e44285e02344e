#pragma once

#include <QByteArray>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace Quorvane::Fuzz {

/// Takes values off the front of a fuzzer's input. Past its end every value is zero.
class Input {
public:
    Input(const uint8_t* data, size_t size)
        : _at(data)
        , _end(data + size)
    {
    }

    bool AtEnd() const { return _at == _end; }
    uint8_t Byte() { return AtEnd() ? 0 : *_at++; }
    uint16_t Word()
    {
        const uint16_t low = Byte();
        return static_cast<uint16_t>(low | Byte() << 8);
    }
    /// Up to the next `separator` or the end, which is used up as well.
    QByteArray Until(char separator)
    {
        const auto* start = _at;
        while (_at != _end && *_at != static_cast<uint8_t>(separator))
            ++_at;
        QByteArray taken(reinterpret_cast<const char*>(start), _at - start);
        if (_at != _end)
            ++_at;
        return taken;
    }
    QByteArray Rest()
    {
        QByteArray taken(reinterpret_cast<const char*>(_at), _end - _at);
        _at = _end;
        return taken;
    }

private:
    const uint8_t* _at;
    const uint8_t* _end;
};

/// Stops the run, which the fuzzer then keeps as a finding.
inline void Require(bool holds, const char* what)
{
    if (holds)
        return;
    std::fprintf(stderr, "Broken: %s\n", what);
    std::abort();
}

}
