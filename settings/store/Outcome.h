// How a step on the disk ended: done, or not done and the system's reason why,
// which tells a person what to mend (a read-only filesystem, a full disk, a
// file where a folder should be).
#pragma once

#include <system_error>

namespace tikora::store {

struct Outcome {
    std::error_code error; // none when done

    explicit operator bool() const { return !error; }
};

} // namespace tikora::store
