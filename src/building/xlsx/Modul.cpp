// The writer as a module of its own, loaded by the window at its first export.

#include "building/Mappe.h"

#if defined(_WIN32)
#define KAVERO_MODUL_EXPORT __declspec(dllexport)
#else
#define KAVERO_MODUL_EXPORT __attribute__((visibility("default")))
#endif

extern "C" KAVERO_MODUL_EXPORT gebaeude::MappenSchreiber kaveroMappenSchreiber() {
    return &gebaeude::MappeSchreiben;
}
