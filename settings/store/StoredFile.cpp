// The read and the save of StoredFile.h, step by step, written once over the
// platform's primitives (System.h).
#include "settings/store/StoredFile.h"

#include "settings/store/SaveSteps.h"
#include "settings/store/System.h"

#include <algorithm>

namespace tikora::store {
namespace {

// The most one call moves, which every platform's call takes.
constexpr std::uint64_t TransferChunk = 64 * 1024;

// A regular file's first `limit` bytes. One byte past the limit tells a file
// larger than it. An error leaves nothing that could be taken for the file:
// Other, without bytes.
StoredFile ReadRegularFile(const File& opened, std::uint64_t limit) {
    StoredFile file;
    char buffer[TransferChunk];
    while (file.bytes.size() <= limit) {
        const std::uint64_t wanted =
            std::min<std::uint64_t>(sizeof buffer, limit + 1 - file.bytes.size());
        const std::int64_t got = opened.ReadSome(buffer, wanted);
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

// Writes every byte, or fails where the faults say a full disk would, after
// the bytes before that point.
bool WriteEvery(const File& file, std::string_view bytes, const SaveFaults& faults) {
    std::uint64_t written = 0;
    while (written < bytes.size()) {
        std::uint64_t chunk = std::min<std::uint64_t>(bytes.size() - written, TransferChunk);
        if (faults.writeFailsAtByte && *faults.writeFailsAtByte < written + chunk) {
            chunk = *faults.writeFailsAtByte - written;
            if (chunk == 0) {
                return false;
            }
        }
        const std::int64_t done = file.WriteSome(bytes.data() + written, chunk);
        if (done <= 0) {
            return false;
        }
        written += static_cast<std::uint64_t>(done);
        Reached(SaveStep::Written);
    }
    return true;
}

bool Sync(const File& file, const SaveFaults& faults) {
    return !faults.syncFails && file.Sync();
}

// Written, given the old file's permissions and synced.
bool WriteTemporary(const File& file, std::string_view bytes, const Standing* old,
                    const SaveFaults& faults) {
    if (!WriteEvery(file, bytes, faults)) {
        return false;
    }
    if (old != nullptr) {
        HandOn(file, *old);
        Reached(SaveStep::HandedOn);
    }
    if (!Sync(file, faults)) {
        return false;
    }
    Reached(SaveStep::Synced);
    return true;
}

// A writable file in a folder the user may not write has no room for a
// temporary file beside it, so it is rewritten where it stands: written over
// from its start, cut to the new length, synced. A crash meanwhile can leave
// it torn, which the replace never does. Only the file looked at before is
// written: a link or another file swapped in since is left alone.
bool WriteInPlace(const Folder& folder, const std::filesystem::path& name, const Standing& old,
                  std::string_view bytes, const SaveFaults& faults) {
    File file = folder.OpenInPlace(name, old);
    return file.IsOpen() && WriteEvery(file, bytes, faults) && file.CutAt(bytes.size()) &&
           Sync(file, faults) && file.Close();
}

// The replace, made while this save holds the folder's turn.
bool ReplaceInTurn(const Folder& folder, const std::filesystem::path& name, std::string_view bytes,
                   const SaveFaults& faults) {
    const std::filesystem::path saving = SavingName(name);
    const Standing old = folder.Look(name);
    if (old.kind == FileKind::Other) {
        return false;
    }
    const bool keepsOld = old.kind == FileKind::Regular;
    if (keepsOld && !old.writable) {
        return false; // read-only: the save stops here
    }
    folder.Remove(saving); // left by a save that was killed
    Reached(SaveStep::LeftoverRemoved);
    bool refused = false;
    File temporary = folder.Create(saving, refused);
    if (!temporary.IsOpen()) {
        return keepsOld && refused && WriteInPlace(folder, name, old, bytes, faults);
    }
    Reached(SaveStep::TemporaryCreated);
    const bool written = WriteTemporary(temporary, bytes, keepsOld ? &old : nullptr, faults);
    // Closed first: Windows neither renames nor removes a file open here.
    if (!temporary.Close() || !written || !folder.Rename(saving, name)) {
        folder.Remove(saving);
        return false;
    }
    Reached(SaveStep::Renamed);
    folder.Sync(); // the rename itself survives a power cut
    Reached(SaveStep::FolderSynced);
    return true;
}

} // namespace

StoredFile ReadStoredFile(const std::filesystem::path& path, std::uint64_t limit) {
    const Opened opened = OpenToRead(path);
    if (opened.kind != FileKind::Regular) {
        StoredFile file;
        file.kind = opened.kind;
        return file;
    }
    return ReadRegularFile(opened.file, limit);
}

bool EditStoredFile(const std::filesystem::path& path, std::uint64_t limit, const Edit& edit,
                    const SaveFaults& faults) {
    if (!path.has_filename()) {
        return false;
    }
    const Folder folder(path); // its end ends the turn
    if (!folder.Taken()) {
        return false;
    }
    Reached(SaveStep::TurnTaken);
    const std::optional<std::string> bytes = edit(ReadStoredFile(path, limit));
    return bytes && ReplaceInTurn(folder, path.filename(), *bytes, faults);
}

} // namespace tikora::store
