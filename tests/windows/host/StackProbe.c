#include "StackProbe.h"

#include <stdint.h>

/* The readings and the result live at fixed addresses, not in the frame:
 * after a mismatched call the compiler's idea of the stack pointer is wrong
 * until it is put back, so nothing may be addressed through it meanwhile. */
static volatile uintptr_t stackBefore;
static volatile uintptr_t stackAfter;
static volatile int callResult;

#if defined(__i386__)
#define READ_STACK_POINTER(into) __asm__ volatile("movl %%esp, %0" : "=m"(into) : : "memory")
#define PUT_STACK_POINTER_BACK(from) __asm__ volatile("movl %0, %%esp" : : "m"(from) : "memory")
#elif defined(__x86_64__)
#define READ_STACK_POINTER(into) __asm__ volatile("movq %%rsp, %0" : "=m"(into) : : "memory")
#define PUT_STACK_POINTER_BACK(from) __asm__ volatile("movq %0, %%rsp" : : "m"(from) : "memory")
#else
#error "the probe reads the stack pointer of x86 and x86-64 only"
#endif

/* Each probe is a function of its own, never inlined into a caller whose
 * pending stack adjustments could fall between the two readings. */
#define PROBED_CALL(call, drift)                                         \
    do {                                                                 \
        READ_STACK_POINTER(stackBefore);                                 \
        callResult = (call);                                             \
        READ_STACK_POINTER(stackAfter);                                  \
        PUT_STACK_POINTER_BACK(stackBefore);                             \
        *(drift) = (long)((intptr_t)stackAfter - (intptr_t)stackBefore); \
    } while (0)

__attribute__((noinline)) int probedAddPrices(AddPricesFunction function, const char* config,
                                              const char* output, char* errorBuffer,
                                              int errorBufferLength, long* drift) {
    PROBED_CALL(function(config, output, errorBuffer, errorBufferLength), drift);
    return callResult;
}

__attribute__((noinline)) int probedContainsData(ContainsDataFunction function, const char* config,
                                                 char* errorBuffer, int errorBufferLength,
                                                 long* drift) {
    PROBED_CALL(function(config, errorBuffer, errorBufferLength), drift);
    return callResult;
}

__attribute__((noinline)) int probedUpdateQuote(UpdateQuoteFunction function, const char* quote,
                                                const char* config, const char* output,
                                                char* errorBuffer, int errorBufferLength,
                                                long* drift) {
    PROBED_CALL(function(quote, config, output, errorBuffer, errorBufferLength), drift);
    return callResult;
}
