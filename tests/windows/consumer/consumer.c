/* A host linked with ROVEZIZI through its header and the package's imported
 * target: the import library on Windows, libROVEZIZI.so elsewhere. In the
 * current folder it expects the examples order.rpt and single-system.rpt.
 * Exit status 0 when the header's version is the package's and the check,
 * the add job and a failing call gave what they should. */
#include <stdio.h>
#include <string.h>

#include "rovezizi.h"

int main(void) {
    char error[256];
    int failures = 0;
    int result;
    char numbers[64];
    snprintf(numbers, sizeof numbers, "%d.%d.%d", ROVEZIZI_VERSION_MAJOR, ROVEZIZI_VERSION_MINOR,
             ROVEZIZI_VERSION_PATCH);
    if (strcmp(ROVEZIZI_VERSION, PACKAGE_VERSION) != 0 || strcmp(numbers, PACKAGE_VERSION) != 0) {
        printf("the header's version %s (%s) is not the package's %s\n", ROVEZIZI_VERSION, numbers,
               PACKAGE_VERSION);
        ++failures;
    }
    result = containsHWMA_Data("single-system.rpt", error, (int)sizeof error);
    if (result != 1) {
        printf("containsHWMA_Data(single-system.rpt) gave %d\n", result);
        ++failures;
    }
    result = addHWMA_Prices("order.rpt", "priced.rpt", error, (int)sizeof error);
    if (result != 2) {
        printf("addHWMA_Prices(order.rpt) gave %d: %s\n", result, result < 0 ? error : "");
        ++failures;
    }
    result =
        updateWithHWMA_Prices2("missing.txt", "priced.rpt", "new.txt", error, (int)sizeof error);
    if (result != -1 || strcmp(error, "Unable to open file missing.txt") != 0) {
        printf("updateWithHWMA_Prices2(missing.txt) gave %d: %s\n", result, error);
        ++failures;
    }
    printf("consumer: %d failed\n", failures);
    return failures == 0 ? 0 : 1;
}
