// tSecond returns 2, the default member value of a temporary Row.
struct Row {
    int value = 2;
};

int tSecond()
{
    return Row().value;
}
