/*
 * Hands text to the platform clipboard and builds zone rows whose 16 columns, empty ones included,
 * give exactly 15 tabs.
 */
#include "common/Zwischenablage.h"

#include "common/Kopie.h"
#include "platform/Platform.h"

bool InZwischenablage(const platform::Dialog&, const std::string& text) {
    return platform::current().setClipboardText(text);
}

std::string ZonenZeile::text() const {
    std::string out;
    for (std::size_t c = 1; c <= 16; ++c) {
        if (c > 1) out += '\t';
        out += copyText(spalte[c]);
    }
    return out;
}
