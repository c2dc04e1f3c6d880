#include "fifowatch.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

FifoWatch::FifoWatch(const QString &p_path)
    : m_path(p_path)
{
    const QByteArray name = QFile::encodeName(p_path);
    m_flagValid = ::mkfifo(name.constData(), 0600) == 0;
    if (!m_flagValid)
        return;
    // A reader that met the end may come again (a label retries its picture
    // at each layout): each open is let through.
    m_writer = std::thread([this, name] {
        while (!m_flagEnding.load()) {
            const int fd = ::open(name.constData(), O_WRONLY);
            if (!m_flagEnding.load())
                m_flagOpened.store(true);
            if (fd >= 0)
                ::close(fd);
        }
    });
}

FifoWatch::~FifoWatch()
{
    if (!m_flagValid)
        return;
    // Our own reader lets the waiting writer through.
    m_flagEnding.store(true);
    const QByteArray name = QFile::encodeName(m_path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK);
    m_writer.join();
    if (fd >= 0)
        ::close(fd);
    ::unlink(name.constData());
}
