// The mark that a running clock holds, on Windows, for the installer and the
// uninstaller: they look for it before they touch a file, so that they never
// replace or remove the files of a clock that is still running, which would
// leave half of the old version beside the new one, or a clock without its
// uninstaller. A named mutex in the session's own namespace, so only the
// clocks of the user who installs are seen; Windows closes it when the
// process ends, however it ends, so the mark never outlives the clock.
#pragma once

namespace tikora {

// Call first, before anything else the clock does. Where the mark cannot be
// made the clock runs all the same: only the installer does not see it.
void HoldRunningMark();

} // namespace tikora
