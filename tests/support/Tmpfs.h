#pragma once

#include <QString>
#include <QTemporaryDir>

#include <optional>

// A real small file system for a test: a tmpfs of its own, to fill to the last byte or to make
// read-only, unmounted with the object. Only root may mount one: ok() says whether it is
// mounted, error() why not.
class Tmpfs {
public:
    // On a temporary folder of its own.
    explicit Tmpfs(const QString& options);
    // On that folder, over what it holds.
    Tmpfs(const QString& dir, const QString& options);
    ~Tmpfs();
    Tmpfs(const Tmpfs&) = delete;
    Tmpfs& operator=(const Tmpfs&) = delete;

    bool ok() const { return m_ok; }
    QString error() const { return m_error; }
    QString path(const QString& name = {}) const;
    // New mount options ("ro", "size=..."); false when they are refused.
    bool remount(const QString& options);

private:
    void mount(const QString& options);

    std::optional<QTemporaryDir> m_own;
    QString m_dir;
    bool m_ok = false;
    QString m_error;
};
