/*
 * Holds the one list that test classes are registered in.
 */
#include "testregistry.h"

namespace lirktest {

QList<TestEntry> &registry()
{
    // Built on the first call, so registrars that run during static initialisation find it ready
    // in whatever order they come.
    static QList<TestEntry> entries;
    return entries;
}

} // namespace lirktest
