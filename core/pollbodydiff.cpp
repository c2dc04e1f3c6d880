#include "core/pollbodydiff.h"

#include <cstring>

namespace {

const char KEY[] = "\"curPosition\"";
// The key and the opening quote of its text, without a blank between.
const char VALUE_START[] = "\"curPosition\":\"";
// Nine digits always make an int.
const int MAX_DIGITS = 9;

bool isDigit(char p_char)
{
    return p_char >= '0' && p_char <= '9';
}

// A number of 1 to MAX_DIGITS digits, or -1.
int numberOf(const char *p_text, int p_size)
{
    if (p_size < 1 || p_size > MAX_DIGITS)
        return -1;
    int number = 0;
    for (int i = 0; i < p_size; ++i) {
        if (!isDigit(p_text[i]))
            return -1;
        number = number * 10 + (p_text[i] - '0');
    }
    return number;
}

} // namespace

namespace PollBodyDiff {

bool onlyPositionMoved(const QByteArray &p_before, int p_positionBefore, const QByteArray &p_after,
                       int *p_positionAfter)
{
    const int sizeBefore = p_before.size();
    const int sizeAfter = p_after.size();
    if (sizeBefore == 0 || sizeAfter == 0 || qAbs(sizeBefore - sizeAfter) > MAX_DIGITS)
        return false;
    const char *before = p_before.constData();
    const char *after = p_after.constData();
    const int shorter = qMin(sizeBefore, sizeAfter);

    // The same bytes at the start and at the end; the digits they share
    // with the changed part belong to the number.
    int head = 0;
    while (head < shorter && before[head] == after[head])
        ++head;
    int tail = 0;
    while (tail < shorter - head && before[sizeBefore - 1 - tail] == after[sizeAfter - 1 - tail])
        ++tail;
    while (head > 0 && isDigit(before[head - 1]))
        --head;
    while (tail > 0 && isDigit(before[sizeBefore - tail]))
        --tail;

    const int startSize = int(sizeof(VALUE_START)) - 1;
    if (head < startSize || std::memcmp(after + head - startSize, VALUE_START, size_t(startSize)) != 0)
        return false;
    if (tail < 1 || after[sizeAfter - tail] != '"')
        return false;
    const int numberBefore = numberOf(before + head, sizeBefore - head - tail);
    const int numberAfter = numberOf(after + head, sizeAfter - head - tail);
    if (numberBefore < 0 || numberAfter < 0 || numberBefore != p_positionBefore)
        return false;
    // One position in the reply, this one: the one it was read for before.
    if (p_after.indexOf(KEY) != head - startSize || p_after.indexOf(KEY, head) >= 0)
        return false;
    *p_positionAfter = numberAfter;
    return true;
}

} // namespace PollBodyDiff
