// The yardstick of the start-up benchmark: a bare Qt Widgets window.
#include "barewindowrun.h"

int main(int argc, char **argv)
{
    return bench::runBareWindow(argc, argv);
}
