/*
 * Runs a program from an argument vector with fork and execvp, with no shell between, and returns
 * its exit status, its stdout read through a pipe and its stderr collected in a temporary file.
 * ReadAll drains one descriptor to end of file. The parent closes the pipe's write end before
 * reading, so the read ends when the child exits. waitpid comes after the read, and the stderr
 * file is read back and removed last.
 */
#include "oracle_process.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sys/wait.h>
#include <unistd.h>

namespace zentaro::tools {
namespace {

// Reads until end of file, retrying reads interrupted by a signal; any other read error ends the
// loop and returns the bytes gathered so far.
std::string ReadAll(int fd) {
    std::string text;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            text.append(buffer, static_cast<std::size_t>(n));
        } else if (n == 0 || errno != EINTR) {
            break;
        }
    }
    return text;
}

}  // namespace

ProcessOutput RunProcess(const std::vector<std::string>& argv) {
    ProcessOutput output;
    // stderr goes to a temporary file: reading two pipes in turn could block
    // the child on a full one.
    char errName[] = "/tmp/render_compare_err_XXXXXX";
    const int errFd = ::mkstemp(errName);
    int pipeFds[2];
    // When the temporary file or the pipe cannot be made, the result keeps exitCode -1 and empty
    // texts.
    if (errFd < 0 || ::pipe(pipeFds) != 0) return output;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(pipeFds[1], 1);
        ::dup2(errFd, 2);
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        std::vector<char*> args;
        for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
        args.push_back(nullptr);
        ::execvp(args[0], args.data());
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    if (pid > 0) {
        output.out = ReadAll(pipeFds[0]);
        int status = 0;
        // Waits again when a signal interrupts the wait.
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        // A child ended by a signal leaves exitCode at -1; a program that execvp cannot start
        // exits 127 in the child.
        if (WIFEXITED(status)) output.exitCode = WEXITSTATUS(status);
    }
    ::close(pipeFds[0]);
    ::close(errFd);
    std::ifstream err(errName, std::ios::binary);
    output.err.assign(std::istreambuf_iterator<char>(err), std::istreambuf_iterator<char>());
    ::unlink(errName);
    return output;
}

}  // namespace zentaro::tools
