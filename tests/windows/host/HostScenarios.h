/* The scenarios of the configurator host; each reports through CHECK. */
#ifndef ROVEZIZI_TESTS_WINDOWS_HOSTSCENARIOS_H
#define ROVEZIZI_TESTS_WINDOWS_HOSTSCENARIOS_H

/* The exports by name and ordinal, the calling convention, the error
 * buffer, and the four jobs on the examples with the stand-in pricing
 * library beside this program. */
void runCalls(const char* argument);

/* The logging switch in the registry, case by case, and where the log goes. */
void runLogging(const char* argument);

/* No pricing library beside this program, then a file of its name that is
 * no library: the loader's messages with their error codes. */
void runPricingLibraryAbsent(const char* argument);

/* A library of the pricing library's name without its entry points. */
void runPricingLibraryForeign(const char* argument);

/* ROVEZIZI.dll loaded from the folder plugin\ beside this program, with the
 * pricing library beside it there and none beside this program. */
void runPricingLibraryBesidePlugin(const char* argument);

/* The version resources of the shipped files in the folder `argument`. */
void runVersions(const char* argument);

#endif
