/*
 * Decides which addresses a scan may probe and records those it turns down. candidates() and
 * permits() both depend on configuredList(), where a test list goes before the environment
 * variable; test mode matters only when neither is set. Refused addresses collect in one
 * process-wide state, whose mutex is held just for the short accesses to it.
 */
#include "core/scanaddresssource.h"

#include <QDebug>
#include <QHostAddress>
#include <QMutex>
#include <QStringList>
#include <QMutexLocker>
#include <QStandardPaths>

namespace {

constexpr quint32 maxRange = 256;

struct SourceState {
    QMutex mutex;
    bool flagOverride = false;
    QString overrideList;
    QStringList refused;
};

SourceState &state()
{
    static SourceState s;
    return s;
}

// Four dotted decimal parts only: no shortened forms such as "127.1".
bool parseIPv4(const QString &p_text, quint32 &p_value)
{
    const QStringList parts = p_text.trimmed().split('.');
    if (parts.size() != 4)
        return false;
    p_value = 0;
    for (const QString &part : parts) {
        if (part.isEmpty() || part.size() > 3)
            return false;
        // Checked digit by digit because toUInt() would also take a sign, as in "+12".
        for (const QChar c : part) {
            if (c < '0' || c > '9')
                return false;
        }
        const uint value = part.toUInt();
        if (value > 255)
            return false;
        p_value = (p_value << 8) | value;
    }
    return true;
}

// The list that stands in for the subnet, when one is set.
bool configuredList(QString &p_list)
{
    SourceState &s = state();
    {
        QMutexLocker lock(&s.mutex);
        if (s.flagOverride) {
            p_list = s.overrideList;
            return true;
        }
    }
    // A variable that is set but empty still counts: it yields no addresses, not the subnet.
    if (qEnvironmentVariableIsSet(ScanAddressSource::envName)) {
        p_list = qEnvironmentVariable(ScanAddressSource::envName);
        return true;
    }
    return false;
}

// Takes the state's mutex, which is not recursive, so a caller must not hold it.
void refuse(const QStringList &p_addresses)
{
    if (p_addresses.isEmpty())
        return;
    qWarning("scan addresses refused (loopback only): %d, first %s", p_addresses.size(),
             qPrintable(p_addresses.first()));
    SourceState &s = state();
    QMutexLocker lock(&s.mutex);
    s.refused.append(p_addresses);
}

QStringList loopbackOnly(const QStringList &p_addresses)
{
    QStringList result;
    QStringList refused;
    for (const QString &ip : p_addresses)
        (ScanAddressSource::isLoopback(ip) ? result : refused).append(ip);
    refuse(refused);
    return result;
}

} // namespace

QStringList ScanAddressSource::candidates(const QString &p_prefix, int p_first, int p_last)
{
    QString list;
    if (configuredList(list))
        return loopbackOnly(parseList(list));
    if (QStandardPaths::isTestModeEnabled()) {
        qWarning("scan under tests without %s or a test list: nothing is probed", envName);
        return QStringList();
    }
    QStringList result;
    for (int i = p_first; i <= p_last; ++i) {
        quint32 value = 0;
        const QString ip = p_prefix + QString::number(i);
        // One bad address empties the whole result. With the empty prefix subnetPrefix() returns
        // for a malformed address, the text is a bare number such as "1" and nothing is scanned.
        if (!parseIPv4(ip, value))
            return QStringList();
        result.append(ip);
    }
    return result;
}

QString ScanAddressSource::subnetPrefix(const QString &p_ip)
{
    const QStringList parts = p_ip.split('.');
    return parts.size() == 4 ? QStringLiteral("%1.%2.%3.").arg(parts[0], parts[1], parts[2]) : QString();
}

bool ScanAddressSource::permits(const QString &p_ip)
{
    if (!isLoopbackOnly() || isLoopback(p_ip))
        return true;
    refuse({p_ip});
    return false;
}

bool ScanAddressSource::isLoopbackOnly()
{
    QString list;
    return configuredList(list) || QStandardPaths::isTestModeEnabled();
}

void ScanAddressSource::setTestAddresses(const QString &p_list)
{
    // Handled before the lock below, since clearTestAddresses() takes the same mutex and would
    // wait forever.
    if (p_list.isEmpty()) {
        clearTestAddresses();
        return;
    }
    SourceState &s = state();
    QMutexLocker lock(&s.mutex);
    s.flagOverride = true;
    s.overrideList = p_list;
}

void ScanAddressSource::clearTestAddresses()
{
    SourceState &s = state();
    QMutexLocker lock(&s.mutex);
    s.flagOverride = false;
    s.overrideList.clear();
}

QStringList ScanAddressSource::refusedAddresses()
{
    SourceState &s = state();
    QMutexLocker lock(&s.mutex);
    return s.refused;
}

void ScanAddressSource::clearRefusedAddresses()
{
    SourceState &s = state();
    QMutexLocker lock(&s.mutex);
    s.refused.clear();
}

bool ScanAddressSource::isLoopback(const QString &p_ip)
{
    quint32 value = 0;
    // The top byte is the first dotted part. Text that does not parse counts as not loopback.
    return parseIPv4(p_ip, value) && (value >> 24) == 127;
}

QStringList ScanAddressSource::parseList(const QString &p_list)
{
    QStringList result;
    const QStringList entries = p_list.split(',', Qt::SkipEmptyParts);
    for (const QString &entry : entries) {
        const QStringList ends = entry.split('-');
        quint32 first = 0;
        quint32 last = 0;
        // A single address is both first and last end, so it reads as a range of one. parseIPv4()
        // trims blanks around either end.
        const bool flagRead = ends.size() <= 2 && parseIPv4(ends.first(), first)
                              && parseIPv4(ends.last(), last);
        if (!flagRead || last < first || last - first >= maxRange) {
            qWarning("scan address entry left out: %s", qPrintable(entry.trimmed()));
            continue;
        }
        for (quint32 step = 0; step <= last - first; ++step)
            result.append(QHostAddress(first + step).toString());
    }
    return result;
}
