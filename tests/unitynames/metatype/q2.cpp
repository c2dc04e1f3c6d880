/*
 * Makes QRow2 and int pointers known to QMetaType for QVariant.
 */
#include <QMetaType>

struct QRow2 {
    int value;
};
Q_DECLARE_METATYPE(QRow2)
Q_DECLARE_METATYPE(int *)
