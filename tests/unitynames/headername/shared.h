#pragma once
// A name every source that includes this header sees.
const int kShared = 1;
