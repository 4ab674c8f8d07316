#include "common/Zwischenablage.h"

#include "platform/Platform.h"

void InZwischenablage(const platform::Dialog&, const std::string& text) {
    (void)platform::current().setClipboardText(text);
}

std::string ZonenZeile::text() const {
    std::string out;
    for (std::size_t c = 1; c <= 16; ++c) {
        if (c > 1) out += '\t';
        out += spalte[c];
    }
    return out;
}
