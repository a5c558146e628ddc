/* A program that writes through a null pointer after its first line of output: what a test
 * program that crashes looks like to the test set-up. */
#include <stdio.h>

int main(void) {
    volatile int* nowhere = 0;
    puts("writing through a null pointer");
    fflush(stdout);
    *nowhere = 1;
    return 0;
}
