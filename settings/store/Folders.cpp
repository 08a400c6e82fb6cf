// The steps of Folders.h that every platform shares, over its primitives
// (System.h).
#include "settings/store/Folders.h"

#include "settings/store/System.h"

namespace tikora::store {

// Folders that stand are passed over, not made again: making one where the
// user may not write can fail even when it exists.
bool MakePrivateFolder(const std::filesystem::path& folder, std::error_code& why) {
    why.clear();
    std::filesystem::path made = folder.root_path();
    for (const std::filesystem::path& part : folder.relative_path()) {
        made /= part;
        if (!IsFolder(made) && !MakeFolder(made)) {
            why = LastSystemError();
            return false;
        }
    }
    if (!IsFolder(folder)) { // a file stands where the folder should
        why = std::make_error_code(std::errc::not_a_directory);
        return false;
    }
    return true;
}

} // namespace tikora::store
