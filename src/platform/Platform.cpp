#include "platform/Platform.h"

#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {
Platform* g_platform = nullptr;
}

Platform& current() {
    if (!g_platform) {
        std::fputs("kavero: no platform installed\n", stderr);
        std::abort();
    }
    return *g_platform;
}

void install(Platform* p) { g_platform = p; }
bool installed() { return g_platform != nullptr; }

}  // namespace platform
