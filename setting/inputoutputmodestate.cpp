/*
 * Keeps a device's modes and turns its internal-output list from comma-separated text into flags
 * or a bit mask and back. applyReply hands a reply's list to setInternalMode, which parses it to
 * the length the constructor fixed. The three mask functions are static and touch no held state.
 */
#include "setting/inputoutputmodestate.h"

namespace {

const int kFlags237 = 8;
const int kFlags468 = 3;

} // namespace

int InputOutputModeState::flagCountOf(const QString &p_deviceType)
{
    if (p_deviceType == QLatin1String("DV237"))
        return kFlags237;
    if (p_deviceType == QLatin1String("DV468"))
        return kFlags468;
    return 0;
}

// The text mode follows from the count alone: 8 flags turn it on, 3 or 0 leave it off.
InputOutputModeState::InputOutputModeState(int p_flagCount)
    : internalFlags(p_flagCount, 0)
    , flagTextMode(p_flagCount == kFlags237)
{
}

QVector<int> InputOutputModeState::parseFlags(const QString &p_internalMode, int p_count)
{
    QVector<int> flags(qMax(0, p_count), 0);
    // Position 2k skips the commas, so each entry must be one character: "1,0,1" with a count of 3
    // gives 1, 0, 1. digitValue is -1 for a non-digit, which qMax raises to 0.
    for (int k = 0; k < flags.size() && 2 * k < p_internalMode.size(); ++k)
        flags[k] = qMax(0, p_internalMode.at(2 * k).digitValue());
    return flags;
}

int InputOutputModeState::internalModeToMask(const QString &p_internalMode)
{
    int mask = 0;
    // "0,1,0,0,0,0,1,0" sets bits 6 and 1, giving 0x42.
    for (int k = 0; k < kFlags237; ++k)
        if (2 * k < p_internalMode.size() && p_internalMode.at(2 * k) == QLatin1Char('1'))
            mask |= 1 << (7 - k);
    return mask;
}

// With pattern 0x40, a current mask of 0x40 gives 0x7E and one of 0x00 gives 0x3E.
int InputOutputModeState::toggleInternalMask(int p_patternMask, int p_currentMask)
{
    // Bits 6 to 1 (flags 1 to 6) set where pattern and current agree.
    return ~(p_patternMask ^ p_currentMask) & 0x7E;
}

QString InputOutputModeState::internalMaskToMode(int p_mask)
{
    QString mode = QStringLiteral("0,0,0,0,0,0,0,0");
    // Bits 7 and 0 are skipped, so the first and last entries stay "0" whatever the mask holds.
    for (int k = 1; k <= 6; ++k)
        if (p_mask & (1 << (7 - k)))
            mode[2 * k] = QLatin1Char('1');
    return mode;
}

void InputOutputModeState::setInternalMode(const QString &p_internalMode)
{
    if (flagTextMode)
        internalMode = p_internalMode;
    // The old size is read before the assignment, which is what keeps the list's length constant.
    internalFlags = parseFlags(p_internalMode, internalFlags.size());
}

bool InputOutputModeState::applyReply(const QJsonObject &p_reply, bool p_flagReadDac)
{
    const bool flagFunc = p_reply.contains(QStringLiteral("funcMode"));
    // Going through QVariant accepts both a number and a number sent as text.
    if (flagFunc)
        funcMode = p_reply.value(QStringLiteral("funcMode")).toVariant().toInt();
    if (p_reply.contains(QStringLiteral("internalMode")))
        setInternalMode(p_reply.value(QStringLiteral("internalMode")).toString());
    // Every reply names the output mode it leaves; none named is none chosen.
    outputMode = p_reply.value(QStringLiteral("outputMode")).toVariant().toInt();
    if (p_flagReadDac && p_reply.contains(QStringLiteral("usbDacItem")))
        mProductName = p_reply.value(QStringLiteral("usbDacItem")).toObject().value(QStringLiteral("mProductName")).toString();
    return flagFunc;
}
