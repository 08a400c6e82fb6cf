#include "StandardStreams.h"

#include <QtGlobal>
#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace tikora {

void KeepStandardStreamsInPlace() {
#ifdef Q_OS_UNIX
    for (int place = STDIN_FILENO; place <= STDERR_FILENO; ++place) {
        if (::fcntl(place, F_GETFD) != -1 || errno != EBADF) {
            continue;
        }
        // Standard input is opened for writing only, the others for reading
        // only: the wrong way round for each, as a closed one is.
        const int opened = ::open("/dev/null", (place == STDIN_FILENO ? O_WRONLY : O_RDONLY));
        if (opened >= 0 && opened != place) {
            ::dup2(opened, place);
            ::close(opened);
        }
    }
#endif
}

} // namespace tikora
