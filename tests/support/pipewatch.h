#ifndef ZEB_TEST_PIPEWATCH_H
#define ZEB_TEST_PIPEWATCH_H

// A named pipe for tests of code that must not open one, with a watchdog for when it does:
// opening a pipe waits until something opens its other end, so code that opens it would
// hang the suite instead of failing.  Once `patienceMs` have passed, the watch opens the
// other end again and again (reading what comes, then closing), which lets a blocked open
// go on: a reader then reads nothing and a writer's writes fail (SIGPIPE is ignored while
// the watch lives, and from then on once it had to step in).  blocked() tells whether it
// had to.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ZebTest {

class PipeWatch
{
public:
    explicit PipeWatch(const QString &path, int patienceMs = 10000)
        : name(QFile::encodeName(path)), patience(patienceMs)
    {
        valid = ::mkfifo(name.constData(), 0600) == 0;
        struct sigaction ignore = {};
        ignore.sa_handler = SIG_IGN;
        ::sigaction(SIGPIPE, &ignore, &previousPipeAction);
        if (valid) {
            watcher = std::thread([this]() { watch(); });
        }
    }
    ~PipeWatch()
    {
        // Code that got the pipe open may still write to it, with nobody reading: it should
        // fail the test, not end the process.
        if (!blocked()) {
            ::sigaction(SIGPIPE, &previousPipeAction, nullptr);
        }
    }
    PipeWatch(const PipeWatch &) = delete;
    PipeWatch &operator=(const PipeWatch &) = delete;

    // Whether the pipe was made.
    bool isValid() const { return valid; }

    // Ends the watch; true when something was still waiting on the pipe (or the code under
    // test took longer than the patience) and the watch had to open the other end.
    bool blocked()
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        if (watcher.joinable()) {
            watcher.join();
        }
        return steppedIn;
    }

private:
    void watch()
    {
        std::unique_lock<std::mutex> lock(mutex);
        if (wake.wait_for(lock, std::chrono::milliseconds(patience), [this]() { return stopping; })) {
            return;
        }
        while (!stopping) {
            steppedIn = true;
            // Read and write at once: never waits, and counts as both ends.
            const int fd = ::open(name.constData(), O_RDWR | O_NONBLOCK);
            if (fd >= 0) {
                char buffer[4096];
                while (::read(fd, buffer, sizeof buffer) > 0) {
                }
                ::close(fd);
            }
            wake.wait_for(lock, std::chrono::milliseconds(20), [this]() { return stopping; });
        }
    }

    const QByteArray name;
    const int patience;
    bool valid = false;
    bool stopping = false;
    bool steppedIn = false;
    struct sigaction previousPipeAction = {};
    std::mutex mutex;
    std::condition_variable wake;
    std::thread watcher;
};

} // namespace ZebTest

#endif // ZEB_TEST_PIPEWATCH_H
