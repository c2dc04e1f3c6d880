#pragma once
// A playing device's poll reply differs from the one a second before only
// in the digits of its position ("curPosition":"…"). Told apart by
// comparing the bytes, such a reply needs no reading as JSON.
#include <QByteArray>

namespace PollBodyDiff {

// Whether p_after is p_before with nothing changed but the digits of its
// one "curPosition" text, which held p_positionBefore in p_before; then
// p_positionAfter is the number p_after holds there.
bool onlyPositionMoved(const QByteArray &p_before, int p_positionBefore, const QByteArray &p_after,
                       int *p_positionAfter);

} // namespace PollBodyDiff
