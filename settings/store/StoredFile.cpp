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

// `done`, with the system's reason kept in `why` when it is false.
bool Checked(bool done, std::error_code& why) {
    if (!done) {
        why = LastSystemError();
    }
    return done;
}

bool Failed(std::error_code& why, std::error_code reason) {
    why = reason;
    return false;
}

// Writes every byte, or fails where the faults say a full disk would, after
// the bytes before that point.
bool WriteEvery(const File& file, std::string_view bytes, const SaveFaults& faults,
                std::error_code& why) {
    std::uint64_t written = 0;
    while (written < bytes.size()) {
        std::uint64_t chunk = std::min<std::uint64_t>(bytes.size() - written, TransferChunk);
        if (faults.writeFailsAtByte && *faults.writeFailsAtByte < written + chunk) {
            chunk = *faults.writeFailsAtByte - written;
            if (chunk == 0) {
                return Failed(why, std::make_error_code(std::errc::no_space_on_device));
            }
        }
        const std::int64_t done = file.WriteSome(bytes.data() + written, chunk);
        if (!Checked(done > 0, why)) {
            return false;
        }
        written += static_cast<std::uint64_t>(done);
        Reached(SaveStep::Written);
    }
    return true;
}

bool Sync(const File& file, const SaveFaults& faults, std::error_code& why) {
    if (faults.syncFails) {
        return Failed(why, std::make_error_code(std::errc::io_error));
    }
    return Checked(file.Sync(), why);
}

// Written, given the old file's permissions, synced and closed.
bool WriteTemporary(File& file, std::string_view bytes, const Standing* old,
                    const SaveFaults& faults, std::error_code& why) {
    if (!WriteEvery(file, bytes, faults, why)) {
        return false;
    }
    if (old != nullptr) {
        HandOn(file, *old);
        Reached(SaveStep::HandedOn);
    }
    if (!Sync(file, faults, why)) {
        return false;
    }
    Reached(SaveStep::Synced);
    return Checked(file.Close(), why);
}

// A writable file in a folder the user may not write has no room for a
// temporary file beside it, so it is rewritten where it stands: written over
// from its start, cut to the new length, synced. A crash meanwhile can leave
// it torn, which the replace never does. Only the file looked at before is
// written: a link or another file swapped in since is left alone.
bool WriteInPlace(const Folder& folder, const std::filesystem::path& name, const Standing& old,
                  std::string_view bytes, const SaveFaults& faults, std::error_code& why) {
    File file = folder.OpenInPlace(name, old);
    return Checked(file.IsOpen(), why) && WriteEvery(file, bytes, faults, why) &&
           Checked(file.CutAt(bytes.size()), why) && Sync(file, faults, why) &&
           Checked(file.Close(), why);
}

// The replace, made while this save holds the folder's turn.
bool ReplaceInTurn(const Folder& folder, const std::filesystem::path& name, std::string_view bytes,
                   const SaveFaults& faults, std::error_code& why) {
    const std::filesystem::path saving = SavingName(name);
    const Standing old = folder.Look(name);
    if (old.kind == FileKind::Other) {
        return Failed(why, old.error ? old.error : SaveError::NotAFile);
    }
    const bool keepsOld = old.kind == FileKind::Regular;
    if (keepsOld && !old.writable) {
        // the save stops here
        return Failed(why, old.readOnly ? old.readOnly : SaveError::ReadOnly);
    }
    folder.Remove(saving); // left by a save that was killed
    Reached(SaveStep::LeftoverRemoved);
    bool refused = false;
    File temporary = folder.Create(saving, refused);
    if (!Checked(temporary.IsOpen(), why)) {
        return keepsOld && refused && WriteInPlace(folder, name, old, bytes, faults, why);
    }
    Reached(SaveStep::TemporaryCreated);
    const bool written = WriteTemporary(temporary, bytes, keepsOld ? &old : nullptr, faults, why);
    temporary.Close(); // in any case: Windows neither renames nor removes a file open here
    if (!written || !Checked(folder.Rename(saving, name), why)) {
        folder.Remove(saving);
        return false;
    }
    Reached(SaveStep::Renamed);
    folder.Sync(); // the rename itself survives a power cut
    Reached(SaveStep::FolderSynced);
    return true;
}

// The store's own reasons for a failed save, in the words of a system error.
class SaveErrorCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "tikora settings store"; }
    std::string message(int error) const override {
        switch (static_cast<SaveError>(error)) {
        case SaveError::NoFileName:
            return "The path names no file";
        case SaveError::Busy:
            return "Another save in its folder did not end";
        case SaveError::NotAFile:
            return "Something other than a file stands there";
        case SaveError::ReadOnly:
            return "The file is read-only";
        case SaveError::NothingToSave:
            return "Nothing to save";
        }
        return "Unknown error";
    }
};

} // namespace

std::error_code make_error_code(SaveError error) {
    static const SaveErrorCategory category;
    return {static_cast<int>(error), category};
}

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
                    std::error_code& why, const SaveFaults& faults) {
    why.clear();
    if (!path.has_filename()) {
        return Failed(why, SaveError::NoFileName);
    }
    const Folder folder(path); // its end ends the turn
    if (!folder.Taken()) {
        return Failed(why, folder.Error());
    }
    Reached(SaveStep::TurnTaken);
    const std::optional<std::string> bytes = edit(ReadStoredFile(path, limit));
    if (!bytes) {
        return Failed(why, SaveError::NothingToSave);
    }
    return ReplaceInTurn(folder, path.filename(), *bytes, faults, why);
}

} // namespace tikora::store
