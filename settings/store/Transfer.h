// The read and write loops that both implementations of StoredFile.h share;
// each passes the one system call that moves bytes. Internal to store/.
#pragma once

#include "settings/store/StoredFile.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

namespace tikora::store {

// The most one call moves, which every platform's call takes.
inline constexpr std::uint64_t TransferChunk = 64 * 1024;

// A regular file's first `limit` bytes, read by readSome(buffer, size), which
// gives the number of bytes read, 0 at the end, or less on an error. One byte
// past the limit tells a file larger than it. An error leaves nothing that
// could be taken for the file: Other, without bytes.
template <typename ReadSome> StoredFile ReadRegularFile(ReadSome readSome, std::uint64_t limit) {
    StoredFile file;
    char buffer[TransferChunk];
    while (file.bytes.size() <= limit) {
        const std::uint64_t wanted =
            std::min<std::uint64_t>(sizeof buffer, limit + 1 - file.bytes.size());
        const std::int64_t got = readSome(buffer, wanted);
        if (got < 0) {
            file.kind = FileKind::Other;
            file.bytes.clear();
            return file;
        }
        if (got == 0) {
            break;
        }
        file.bytes.append(buffer, static_cast<std::size_t>(got));
    }
    file.kind = FileKind::Regular;
    file.whole = file.bytes.size() <= limit;
    file.bytes.resize(std::min<std::uint64_t>(file.bytes.size(), limit));
    return file;
}

// Writes every byte by writeSome(data, size), which gives the number of bytes
// written, or 0 or less on a failure; or fails where the faults say a full
// disk would, after the bytes before that point.
template <typename WriteSome>
bool WriteAll(std::string_view bytes, const SaveFaults& faults, WriteSome writeSome) {
    std::uint64_t written = 0;
    while (written < bytes.size()) {
        std::uint64_t chunk = std::min<std::uint64_t>(bytes.size() - written, TransferChunk);
        if (faults.writeFailsAtByte && *faults.writeFailsAtByte < written + chunk) {
            chunk = *faults.writeFailsAtByte - written;
            if (chunk == 0) {
                return false;
            }
        }
        const std::int64_t done = writeSome(bytes.data() + written, chunk);
        if (done <= 0) {
            return false;
        }
        written += static_cast<std::uint64_t>(done);
    }
    return true;
}

} // namespace tikora::store
