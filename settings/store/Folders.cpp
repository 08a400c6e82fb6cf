// The steps of Folders.h that every platform shares, over its primitives
// (System.h).
#include "settings/store/Folders.h"

#include "settings/store/System.h"

namespace tikora::store {

// Folders that stand are passed over, not made again: making one where the
// user may not write can fail even when it exists.
Outcome MakePrivateFolder(const std::filesystem::path& folder) {
    std::filesystem::path made = folder.root_path();
    for (const std::filesystem::path& part : folder.relative_path()) {
        made /= part;
        if (!IsFolder(made) && !MakeFolder(made)) {
            return {LastSystemError()};
        }
    }
    if (!IsFolder(folder)) { // a file stands where the folder should
        return {std::make_error_code(std::errc::not_a_directory)};
    }
    return {};
}

} // namespace tikora::store
