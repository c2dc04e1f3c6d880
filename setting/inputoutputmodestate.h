#pragma once
// The page's copy of the device's input and output modes: the selected
// input, the output mode, the internal-output flags (8 on the DV237, 3 on
// the DV468) and the USB DAC the device reported. The flags are always of
// the model's length; lists of another length are read flag by flag.
#include <QJsonObject>
#include <QString>
#include <QVector>

class InputOutputModeState {
public:
    // Flags of a model: 8 for "DV237", 3 for "DV468", none for the others.
    static int flagCountOf(const QString &p_deviceType);
    explicit InputOutputModeState(int p_flagCount = 0);

    int flagCount() const { return internalFlags.size(); }

    // "internalMode" read as flags: flag k is the digit at position 2k; a
    // flag the text is too short for, or no digit, counts as 0.
    static QVector<int> parseFlags(const QString &p_internalMode, int p_count);
    // The DV237 flag arithmetic: flag k is bit 7 - k of the mask.
    static int internalModeToMask(const QString &p_internalMode);
    // Flags 1 to 6 equal in both masks are set; flags 0 and 7 never.
    static int toggleInternalMask(int p_patternMask, int p_currentMask);
    static QString internalMaskToMode(int p_mask);

    // Takes "funcMode", "internalMode", "outputMode" and "usbDacItem" of a
    // good reply: "outputMode" is 0 when the reply lacks it, any other key
    // the reply lacks keeps its value. Gives whether "funcMode" was there.
    bool applyReply(const QJsonObject &p_reply, bool p_flagReadDac);
    void setInternalMode(const QString &p_internalMode);

    int funcMode = 0;
    QString internalMode; // the DV237's list, as the device last sent it
    QVector<int> internalFlags;
    int outputMode = 0;
    QString mProductName;
    int mProductId = 0;
    int mVendorId = 0;
    bool flagTextMode = false; // the model keeps the list's text (DV237)
};
