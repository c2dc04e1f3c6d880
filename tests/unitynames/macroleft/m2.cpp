// Returns 2 through LIMIT, which stays defined until the file ends.
#define LIMIT 2

int mSecond()
{
    return LIMIT;
}
