#include "host/crypto/BZip2.h"

#include "host/core/Exception.h"

#include <QScopeGuard>

#include <bzlib.h>

#include <array>

namespace Quorvane::BZip2 {

QByteArray Compress(QByteArray bytes)
{
    // Blocks of 100 kB: the smallest, which is plenty for a settings value and needs the least memory.
    constexpr int blockSize = 1;
    // The growth that the library allows itself for data that do not compress.
    auto size = static_cast<unsigned>(bytes.size() + bytes.size() / 100 + 601);
    QByteArray stream(size, '\0');
    if (BZ2_bzBuffToBuffCompress(stream.data(), &size, bytes.data(), bytes.size(), blockSize, 0, 0) != BZ_OK)
        throw Exception("The data could not be compressed.");
    return stream.first(size);
}

QByteArray Decompress(QByteArray stream)
{
    bz_stream state{};
    int status = BZ2_bzDecompressInit(&state, 0, 0);
    const auto end = qScopeGuard([&state] { BZ2_bzDecompressEnd(&state); });
    state.next_in = stream.data();
    state.avail_in = stream.size();

    QByteArray bytes;
    std::array<char, 16384> chunk;
    // Room left in the chunk means that the input has run out.
    while (status == BZ_OK && state.avail_out == 0) {
        state.next_out = chunk.data();
        state.avail_out = chunk.size();
        status = BZ2_bzDecompress(&state);
        bytes.append(chunk.data(), state.next_out - chunk.data());
    }
    if (status != BZ_STREAM_END)
        throw FormatException("The data are no whole bzip2 stream.");
    return bytes;
}

}
