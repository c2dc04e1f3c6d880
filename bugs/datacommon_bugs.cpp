#include "bugs/datacommon_bugs.h"

namespace bugs {

DataCommon_Bugs *DataCommon_Bugs::instance()
{
    // Never freed: the lists serve until the process ends.
    static DataCommon_Bugs *common = new DataCommon_Bugs;
    return common;
}

} // namespace bugs
