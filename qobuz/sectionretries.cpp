/*
 * Counts resends per section and delays each by a timer.
 */
#include "qobuz/sectionretries.h"

#include <QTimer>

namespace qobuz {

bool SectionRetries::retryLater(QObject *p_context, int p_section, const std::function<void()> &p_resend)
{
    int &count = retries[p_section];
    if (count >= maxRetries)
        return false;
    ++count;
    // If p_context is destroyed during the pause, the resend is dropped.
    QTimer::singleShot(pauseMs, p_context, p_resend);
    return true;
}

} // namespace qobuz
