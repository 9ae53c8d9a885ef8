#ifndef ZEB_TEST_FULLDISK_H
#define ZEB_TEST_FULLDISK_H

// A folder whose disk a recorder test fills up, in one of two ways:
// - SizeLimit: the process's file size limit (RLIMIT_FSIZE).  A write that would make a file
//   longer than the limit stops there, the kernel writing what fits and refusing the rest,
//   as a full disk does.  Any user can set it, so it works on every machine.
// - Tmpfs: a real file system of 16 blocks (64 KB), mounted by `unshare` in a mount
//   namespace of a child process (in a user namespace of its own where the system allows,
//   so no root is needed) and reached through that process's root in /proc.  The mount
//   goes when the child does, even if the test dies.  Where neither way to mount is
//   allowed, the disk is unavailable and the test skips it.

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/statfs.h>
#include <unistd.h>

class FullDisk
{
public:
    enum Kind { SizeLimit, Tmpfs };

    // The rows of a test that runs on both disks: column "disk".
    static void addRows()
    {
        QTest::addColumn<FullDisk::Kind>("disk");
        QTest::newRow("file size limit") << SizeLimit;
        QTest::newRow("full 64 KB tmpfs") << Tmpfs;
    }

    explicit FullDisk(Kind kind) : kind(kind)
    {
        if (kind == Tmpfs) {
            mount();
        }
    }
    ~FullDisk()
    {
        release();
        if (child) {
            // End of input ends the child, and its mount with it.
            child->closeWriteChannel();
            if (!child->waitForFinished(10000)) {
                child->kill();
                child->waitForFinished(10000);
            }
        }
    }
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

    // Why this disk cannot be had here; empty when it can.
    QString unavailable() const { return problem; }

    // The folder to record into.
    QString path() const { return kind == Tmpfs ? mounted : local.path(); }

    // The size a file written before fill() must have so that, once the disk is full, it
    // can grow by exactly `room` bytes: up to the end of its last block on the tmpfs.
    qint64 sizeLeaving(qint64 atLeast, qint64 room) const
    {
        return (atLeast + room + block - 1) / block * block - room;
    }

    // Fills the disk: from now on `file` can grow by `room` bytes, and a new file by none
    // when `room` is 0.  With the size limit a new file can grow as far as `file` can.
    bool fill(const QString &file, qint64 room)
    {
        if (kind == SizeLimit) {
            const qint64 limit = room == 0 ? 0 : QFileInfo(file).size() + room;
            struct sigaction ignore = {};
            ignore.sa_handler = SIG_IGN;
            ::sigaction(SIGXFSZ, &ignore, &previousAction);
            ::getrlimit(RLIMIT_FSIZE, &previousLimit);
            struct rlimit limited = previousLimit;
            limited.rlim_cur = rlim_t(limit);
            limitSet = ::setrlimit(RLIMIT_FSIZE, &limited) == 0;
            if (!limitSet) {
                ::sigaction(SIGXFSZ, &previousAction, nullptr);
            }
            return limitSet;
        }
        if (room >= block || QFileInfo(file).size() % block != (block - room) % block) {
            return false;
        }
        const QByteArray filler = QFile::encodeName(path() + QStringLiteral("/.filler"));
        const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0) {
            return false;
        }
        const QByteArray chunk(int(block), '\0');
        while (::write(fd, chunk.constData(), size_t(chunk.size())) > 0) {
        }
        const bool full = errno == ENOSPC;
        ::close(fd);
        filled = true;
        return full;
    }

    // Gives the room back.
    void release()
    {
        if (limitSet) {
            ::setrlimit(RLIMIT_FSIZE, &previousLimit);
            ::sigaction(SIGXFSZ, &previousAction, nullptr);
            limitSet = false;
        }
        if (filled) {
            QFile::remove(path() + QStringLiteral("/.filler"));
            filled = false;
        }
    }

private:
    void mount()
    {
        if (!mountPoint.isValid()) {
            problem = QStringLiteral("no folder to mount on");
            return;
        }
        const long page = ::sysconf(_SC_PAGESIZE);
        const QString size = QString::number(16 * page);
        const QString script = QStringLiteral(
            "mount -t tmpfs -o size=\"$2\" zebtest \"$1\" && echo mounted && exec cat >/dev/null");
        const QList<QStringList> ways = {
            {QStringLiteral("--user"), QStringLiteral("--map-root-user"), QStringLiteral("--mount")},
            {QStringLiteral("--mount")},
        };
        for (QStringList arguments : ways) {
            arguments << QStringLiteral("sh") << QStringLiteral("-c") << script << QStringLiteral("sh")
                      << QDir(mountPoint.path()).canonicalPath() << size;
            child.reset(new QProcess);
            child->start(QStringLiteral("unshare"), arguments);
            QByteArray said;
            QElapsedTimer clock;
            clock.start();
            while (!said.contains("mounted\n") && child->state() != QProcess::NotRunning && clock.elapsed() < 20000) {
                child->waitForReadyRead(100);
                said += child->readAllStandardOutput();
            }
            if (said.contains("mounted\n") && isTmpfs()) {
                problem.clear();
                return;
            }
            const QString why = child->error() == QProcess::FailedToStart
                ? child->errorString()
                : QString::fromLocal8Bit(child->readAllStandardError()).trimmed();
            problem += why + QStringLiteral("; ");
            child->closeWriteChannel();
            if (!child->waitForFinished(10000)) {
                child->kill();
                child->waitForFinished(10000);
            }
            child.reset();
        }
        problem = QStringLiteral("cannot mount a tmpfs here: ") + problem;
    }

    // Whether the child's view of the folder is the small tmpfs, not the folder itself.
    bool isTmpfs()
    {
        mounted = QStringLiteral("/proc/%1/root%2")
                      .arg(child->processId())
                      .arg(QDir(mountPoint.path()).canonicalPath());
        struct statfs info = {};
        if (::statfs(QFile::encodeName(mounted).constData(), &info) != 0 || info.f_type != 0x01021994) {
            return false;
        }
        block = qint64(info.f_bsize);
        return block > 0 && qint64(info.f_blocks) * block <= 64 * ::sysconf(_SC_PAGESIZE);
    }

    const Kind kind;
    QString problem;
    QTemporaryDir local;
    QTemporaryDir mountPoint;
    std::unique_ptr<QProcess> child;
    QString mounted;
    qint64 block = 1;
    bool filled = false;
    bool limitSet = false;
    struct rlimit previousLimit = {};
    struct sigaction previousAction = {};
};

Q_DECLARE_METATYPE(FullDisk::Kind)

#endif // ZEB_TEST_FULLDISK_H
