/*
 * Starts the platform's opener program on the address through posix_spawnp, which searches PATH,
 * and returns as soon as it has started; a detached thread then waits for the child so that it
 * does not linger as a zombie.
 */
#include "preview/open_browser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>

extern char** environ;

namespace zentaro::preview {

bool OpenInBrowser(const std::string& address, std::string& error) {
#ifdef __APPLE__
    const char* opener = "open";
#else
    const char* opener = "xdg-open";
#endif
    std::string program(opener);
    std::string target(address);
    char* argv[] = {program.data(), target.data(), nullptr};
    pid_t child = 0;
    // posix_spawnp returns an error number instead of setting errno, so strerror is given
    // `started` itself.
    const int started = posix_spawnp(&child, opener, nullptr, nullptr, argv, environ);
    if (started != 0) {
        error = std::string("无法启动 ") + opener + "：" + std::strerror(started);
        return false;
    }
    // The opener may wait for the browser; it is reaped whenever it ends.
    std::thread([child] {
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

}  // namespace zentaro::preview
