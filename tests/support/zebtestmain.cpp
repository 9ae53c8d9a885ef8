/*
 * Hands the command line to runAll and returns its status.
 */
#include "zebtest.h"

int main(int argc, char **argv)
{
    return ZebTest::runAll(argc, argv);
}
