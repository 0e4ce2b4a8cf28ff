/*
 * Hands the command line to `runUseCasePoint` and returns its exit code.
 */
#include "window/Startup.h"

int main(int argc, char **argv)
{
    return runUseCasePoint(argc, argv);
}
