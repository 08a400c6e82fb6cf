// The stopped save on POSIX: a forked child that stops itself with SIGSTOP,
// killed by SIGKILL.
#include "StoppedSave.h"

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace tikora::store {
namespace {

constexpr mode_t Mark = 0640;

pid_t Pid(std::intptr_t child) {
    return static_cast<pid_t>(child);
}

} // namespace

void StopHere() {
    ::raise(SIGSTOP);
}

StoppedSave::StoppedSave(int save, const std::filesystem::path& path) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(RunStoppingSave(save, path));
    }
    child_ = child;
}

StoppedSave::~StoppedSave() {
    if (child_ > 0) {
        Kill();
    }
}

bool StoppedSave::WaitUntilStopped() {
    int status = 0;
    return child_ > 0 && ::waitpid(Pid(child_), &status, WUNTRACED) == Pid(child_) &&
           WIFSTOPPED(status);
}

// Never kill(-1), which would reach every process of the user.
bool StoppedSave::Kill() {
    const pid_t child = Pid(std::exchange(child_, -1));
    int status = 0;
    return child > 0 && ::kill(child, SIGKILL) == 0 && ::waitpid(child, &status, 0) == child &&
           WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// A save in its turn holds the folder's lock.
std::optional<bool> TurnIsHeld(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    return held;
}

void MarkTheFile(const std::filesystem::path& path) {
    ::chmod(path.c_str(), Mark);
}

bool HasTheMark(const std::filesystem::path& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && (status.st_mode & 07777) == Mark;
}

} // namespace tikora::store
