// POSIX: posix_spawn with pipes on the preview's standard input and output.
#include "language_server/preview_pipes.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace zentaro::lsp {
namespace {

// How long the destructor lets the preview end on its own after its input closes, before killing
// it.
constexpr auto kLinger = std::chrono::seconds(2);

// pipe2 is not everywhere; no other thread starts programs meanwhile.
bool CloseOnExecPipe(int ends[2]) {
    // Both ends are marked close-on-exec, so programs started later do not inherit them and keep
    // these pipes open.
    if (::pipe(ends) != 0) return false;
    ::fcntl(ends[0], F_SETFD, FD_CLOEXEC);
    ::fcntl(ends[1], F_SETFD, FD_CLOEXEC);
    return true;
}

void CloseFd(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

}  // namespace

std::unique_ptr<PreviewProcess::Pipes> PreviewProcess::Pipes::Spawn(const std::filesystem::path& program,
                                                                   const std::vector<std::string>& args,
                                                                   std::string& error) {
    // toChild carries the preview's standard input and fromChild its standard output; in each, [0]
    // is the read end and [1] the write end.
    int toChild[2], fromChild[2];
    if (!CloseOnExecPipe(toChild)) {
        error = std::string("无法启动预览服务器：") + std::strerror(errno);
        return nullptr;
    }
    if (!CloseOnExecPipe(fromChild)) {
        error = std::string("无法启动预览服务器：") + std::strerror(errno);
        ::close(toChild[0]);
        ::close(toChild[1]);
        return nullptr;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // dup2 clears close-on-exec on the copies the child keeps.
    posix_spawn_file_actions_adddup2(&actions, toChild[0], 0);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], 1);
    const std::string path = program.string();
    std::vector<char*> argv;
    // posix_spawnp takes char* arguments; the strings stay alive and unchanged until the call
    // returns.
    argv.push_back(const_cast<char*>(path.c_str()));
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    // posix_spawnp searches the PATH when path has no slash and passes this process's environment.
    // It returns an error number instead of setting errno, which is why strerror(spawned) is used
    // below.
    const int spawned = ::posix_spawnp(&pid, path.c_str(), &actions, nullptr, argv.data(), environ);
    // The parent drops the child's ends at once, so the preview is the only writer of fromChild,
    // and reads see the output's end once the preview exits.
    posix_spawn_file_actions_destroy(&actions);
    ::close(toChild[0]);
    ::close(fromChild[1]);
    if (spawned != 0) {
        ::close(toChild[1]);
        ::close(fromChild[0]);
        error = "无法启动预览服务器 " + path + "：" + std::strerror(spawned);
        return nullptr;
    }
    std::unique_ptr<Pipes> pipes(new Pipes);
    pipes->pid_ = pid;
    pipes->input_ = toChild[1];
    pipes->output_ = fromChild[0];
    return pipes;
}

// Closing input_ first lets the preview see the end of its input and stop. waitpid is then tried
// every 10 ms for up to kLinger. Only a preview still running after that is killed and reaped with
// a blocking waitpid, leaving no zombie.
PreviewProcess::Pipes::~Pipes() {
    CloseFd(input_);
    CloseFd(output_);
    // A process that Running has already reaped must not be waited for again.
    if (pid_ < 0 || reaped_) return;
    const auto deadline = std::chrono::steady_clock::now() + kLinger;
    while (std::chrono::steady_clock::now() < deadline) {
        if (::waitpid(pid_, nullptr, WNOHANG) == pid_) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
}

bool PreviewProcess::Pipes::Write(std::string_view bytes) {
    // A preview that has ended must not end the server with SIGPIPE: the
    // signal is held back on this thread and taken away if it came.
    sigset_t pipeSignal, previous;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeSignal, &previous);
    bool written = true;
    while (!bytes.empty()) {
        const ssize_t wrote = ::write(input_, bytes.data(), bytes.size());
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) {
            written = false;
            // Only a failure caused by a closed read end leaves a SIGPIPE pending; the zero
            // timeout makes sigtimedwait take it without waiting.
            if (errno == EPIPE) {
                const timespec none{0, 0};
                sigtimedwait(&pipeSignal, nullptr, &none);
            }
            break;
        }
        bytes.remove_prefix(static_cast<std::size_t>(wrote));
    }
    // The earlier mask is restored, so SIGPIPE is held back only for the length of this call.
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    return written;
}

// Returns -1 only when poll times out. A failed poll or read counts as the end, just like a read
// of 0 bytes after the preview closes its output.
long PreviewProcess::Pipes::ReadSome(char* buffer, std::size_t size, std::chrono::milliseconds wait) {
    pollfd ready{output_, POLLIN, 0};
    for (;;) {
        // After an interrupted poll, the full wait starts over.
        const int polled = ::poll(&ready, 1, static_cast<int>(wait.count()));
        if (polled < 0 && errno == EINTR) continue;
        if (polled == 0) return -1;
        if (polled < 0) return 0;
        break;
    }
    for (;;) {
        const ssize_t got = ::read(output_, buffer, size);
        if (got < 0 && errno == EINTR) continue;
        return got < 0 ? 0 : static_cast<long>(got);
    }
}

bool PreviewProcess::Pipes::Running() {
    if (reaped_) return false;
    // Reaping here is recorded in reaped_, because a later waitpid for this pid would no longer
    // find it.
    if (::waitpid(pid_, nullptr, WNOHANG) == pid_) reaped_ = true;
    return !reaped_;
}

std::filesystem::path PreviewProgram() {
    std::error_code error;
    // /proc/self/exe names the running program where procfs exists. If it cannot be read, or no
    // preview file lies beside it, the bare name is left for the PATH search in posix_spawnp.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        const std::filesystem::path beside = self.parent_path() / "zentaro-preview";
        if (std::filesystem::is_regular_file(beside, error)) return beside;
    }
    return "zentaro-preview";
}

}  // namespace zentaro::lsp
