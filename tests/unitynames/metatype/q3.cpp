/*
 * Declares int pointers to QMetaType; one translation unit accepts this only once.
 */
#include <QMetaType>

Q_DECLARE_METATYPE(int *)
