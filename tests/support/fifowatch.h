#pragma once
// A named pipe that tells whether anything opened it for reading. A thread
// waits to open it for writing, which the kernel lets through only once a
// reader comes; it then closes at once, so each reader meets the end of the
// file instead of waiting for good (a test that would catch such a reader
// fails instead of hanging).
#include <QString>

#include <atomic>
#include <thread>

class FifoWatch {
public:
    explicit FifoWatch(const QString &p_path);
    ~FifoWatch();
    FifoWatch(const FifoWatch &) = delete;
    FifoWatch &operator=(const FifoWatch &) = delete;

    bool isValid() const { return m_flagValid; }
    const QString &path() const { return m_path; }
    bool wasOpened() const { return m_flagOpened.load(); }

private:
    QString m_path;
    bool m_flagValid = false;
    std::atomic<bool> m_flagOpened{false};
    std::atomic<bool> m_flagEnding{false};
    std::thread m_writer;
};
