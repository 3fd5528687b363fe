// SPDX-License-Identifier: MIT
// File systems that refuse a write only once it has begun, as a full disk does, for the tests
// of saving: a file size limit, which needs no privilege, and a full tmpfs, which needs root.
#pragma once

#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <cstring>

namespace rollwick::testing {

/// While it lives, no file that the process writes may grow past `bytes`: RLIMIT_FSIZE is
/// lowered to it and SIGXFSZ ignored, so that a write beyond the limit stops short and the
/// next fails with EFBIG ("File too large") instead of the signal ending the test. Both are
/// put back as they were when it goes, however the test left its scope.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigaction(SIGXFSZ, &ignore, &oldAction_);
        getrlimit(RLIMIT_FSIZE, &old_);
        const rlimit lowered{bytes, old_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        sigaction(SIGXFSZ, &oldAction_, nullptr);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit old_{};
    struct sigaction oldAction_ {};
};

/// A tmpfs of 64 KiB mounted on a fresh folder, which fill() fills to the last byte: a disk on
/// which any further write fails with ENOSPC ("No space left on device"). It is unmounted when
/// it goes, however the test left its scope. Mounting needs root; for another user, or where
/// root may not mount, mounted() is false and whyNot() says why.
class FullFileSystem {
  public:
    FullFileSystem() {
        if (geteuid() != 0) {
            whyNot_ = QStringLiteral("mounting a tmpfs needs root");
            return;
        }
        const QByteArray where = QFile::encodeName(folder_.path());
        mounted_ = folder_.isValid() && mount("rollwick-test", where.constData(), "tmpfs",
                                              MS_NOSUID | MS_NODEV, "size=64k,mode=0700") == 0;
        if (!mounted_) {
            whyNot_ = QStringLiteral("root may not mount a tmpfs here (%1)")
                          .arg(QString::fromLocal8Bit(std::strerror(errno)));
        }
    }
    ~FullFileSystem() {
        if (!mounted_) return;
        // Detached at worst, should a file on it still be open.
        const QByteArray where = QFile::encodeName(folder_.path());
        if (umount(where.constData()) != 0) umount2(where.constData(), MNT_DETACH);
    }
    FullFileSystem(const FullFileSystem&) = delete;
    FullFileSystem& operator=(const FullFileSystem&) = delete;

    bool mounted() const { return mounted_; }
    QString whyNot() const { return whyNot_; }
    /// The folder the tmpfs is mounted on.
    QString path() const { return folder_.path(); }

    /// Writes the file `fillerName` in the folder until not one byte more fits. Returns whether
    /// the tmpfs is full: the last write was refused for want of space.
    bool fill(const QString& fillerName) const {
        QFile filler(path() + QLatin1Char('/') + fillerName);
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
        // Page by page, then byte by byte into the last page's rest.
        for (const qsizetype chunk : {qsizetype{4096}, qsizetype{1}}) {
            const QByteArray bytes(chunk, 'f');
            while (filler.write(bytes) == chunk) {
            }
        }
        return filler.error() == QFileDevice::ResourceError;
    }

  private:
    QTemporaryDir folder_;
    bool mounted_ = false;
    QString whyNot_;
};

}  // namespace rollwick::testing
