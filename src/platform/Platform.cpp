/*
 * Picks the platform that answers a service call and supplies the fallback answers of a platform
 * without charts or reports. Two raw pointers hold the choice, and neither owns its object, so
 * whoever installs a platform must keep it alive until another pointer replaces it.
 */
#include "platform/Platform.h"

#include <cstdio>
#include <cstdlib>

#include "project/Datei.h"

namespace platform {
namespace {
Platform* g_platform = nullptr;
// A platform of one thread's own, in front of the process's.
thread_local Platform* t_platform = nullptr;
}  // namespace

Platform& current() {
    if (t_platform) return *t_platform;
    if (!g_platform) {
        // A reference cannot say "none", so the process ends here; installed() lets a caller ask
        // first.
        std::fputs("kavero: no platform installed\n", stderr);
        std::abort();
    }
    return *g_platform;
}

void BasicPlatform::showChart(const std::string&, const charts::Chart&) {}
void BasicPlatform::updateChart(const std::string&, const charts::Chart&) {}
bool BasicPlatform::chartOpen(const std::string&) const { return false; }
std::string BasicPlatform::writeFile(const std::string& path, const std::string& bytes) {
    return DateiErsetzen(path, bytes);
}

bool BasicPlatform::printReport(const report::Bericht&) { return false; }
void BasicPlatform::previewReport(const report::Bericht&) {}
std::optional<std::string> BasicPlatform::reportPdfDialog(const std::string&) { return std::nullopt; }
std::string BasicPlatform::writeReportPdf(const report::Bericht&, const std::string&, const std::string&) {
    // Must not be empty, because callers read an empty text as success.
    return "Kein Berichtsmodul.";
}

void install(Platform* p) { g_platform = p; }
// Other threads keep their own pointer, which starts as null.
void installForThisThread(Platform* p) { t_platform = p; }
bool installed() { return t_platform != nullptr || g_platform != nullptr; }

}  // namespace platform
