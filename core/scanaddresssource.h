#pragma once
// The one place that says which addresses the device search and the SMB host
// finder may probe. In the product these are the hosts of the PC's own /24
// network; when LIRK_SCAN_ADDRESSES is set, or a test has set its own list,
// only loopback addresses (127.0.0.0/8) of that list; under tests without
// either, nothing at all, so a test can never reach the real network.
#include <QString>
#include <QStringList>

class ScanAddressSource {
public:
    // "127.0.0.1-127.0.0.254" or "127.0.0.2,127.0.0.7" or a mix of both.
    static constexpr const char *envName = "LIRK_SCAN_ADDRESSES";

    // Hosts p_first..p_last behind p_prefix ("192.168.0.") in the product,
    // otherwise the loopback list described above.
    static QStringList candidates(const QString &p_prefix, int p_first, int p_last);

    // The /24 prefix ("192.168.0.") of a dotted address; empty for any
    // text that is not four dotted parts.
    static QString subnetPrefix(const QString &p_ip);

    // Whether one probe of p_ip may go out (a typed address, a scan host).
    static bool permits(const QString &p_ip);

    // True when only loopback may be probed: the variable is set, a test list
    // is active, or the program runs under tests.
    static bool isLoopbackOnly();

    // Tests: use this list (same form as the variable) in place of the
    // variable; an empty text ends the override.
    static void setTestAddresses(const QString &p_list);
    static void clearTestAddresses();

    // Addresses refused since start or the last clear, for tests to assert on.
    static QStringList refusedAddresses();
    static void clearRefusedAddresses();

    static bool isLoopback(const QString &p_ip);
    // Parses the list form; malformed entries and ranges of more than 256
    // addresses are left out.
    static QStringList parseList(const QString &p_list);
};
