#pragma once
// A page's fixed sections that came back empty or failed: each is asked
// again after a pause, at most twice, before the page shows its no-data
// message. A section that arrived with items, however few, is shown.
#include <QHash>
#include <QObject>

#include <functional>

namespace qobuz {

class SectionRetries {
public:
    static constexpr int maxRetries = 2;
    static constexpr int pauseMs = 1000;

    // Schedules p_resend on p_context after the pause and answers true, or
    // answers false once p_section was asked again twice already.
    bool retryLater(QObject *p_context, int p_section, const std::function<void()> &p_resend);

private:
    QHash<int, int> retries;
};

} // namespace qobuz
