#ifndef ROVEZIZI_PLATFORM_CALLINGCONVENTION_H
#define ROVEZIZI_PLATFORM_CALLINGCONVENTION_H

// The calling convention of the exports and of the pricing library's entry
// points: __stdcall on 32-bit Windows (the called function removes its
// arguments), the platform's only convention elsewhere.
#if defined(_WIN32) && !defined(_WIN64)
#define ROVEZIZI_STDCALL __stdcall
#else
#define ROVEZIZI_STDCALL
#endif

#endif
