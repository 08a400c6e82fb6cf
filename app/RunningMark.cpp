#include "RunningMark.h"

#include <windows.h>

namespace tikora {

void HoldRunningMark() {
    // The handle is never closed: the end of the process closes it.
    static_cast<void>(::CreateMutexW(nullptr, FALSE, L"Local\\" TIKORA_RUNNING_MARK));
}

} // namespace tikora
