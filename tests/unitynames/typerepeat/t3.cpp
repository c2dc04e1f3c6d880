// tThird returns 3, the value a fresh Row starts with.
struct Row {
    int value = 3;
};

int tThird()
{
    return Row().value;
}
