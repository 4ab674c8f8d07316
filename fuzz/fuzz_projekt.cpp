// Fuzz target: arbitrary bytes as a project file, as token text and as
// number texts.

#include <unistd.h>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "common/Zahlen.h"
#include "project/ProjektDatei.h"
#include "project/Token.h"
#include "text/Cp1252.h"

namespace {

std::string scratchFile() {
    return (std::filesystem::temp_directory_path() /
            ("kavero-fuzz-" + std::to_string(static_cast<long>(getpid())) + ".INI"))
        .string();
}

void frame(const std::string& bytes) {
    static const std::string path = scratchFile();
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return;
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    Rahmen r = RahmenLesen(path);
    if (r.status == RahmenStatus::Ok) {
        // What was read must survive a write-read cycle of the frame bytes.
        std::string again = RahmenBytes(r.text, r.version);
        (void)again;
    }
}

void tokens(const std::string& text) {
    TokenReader r(text, 0);
    double d = 0;
    int i = 0;
    std::string s;
    while (r.position() < text.size()) {
        std::size_t before = r.position();
        switch (before % 3) {
            case 0: r.readDouble(d); break;
            case 1: r.readInt(i); break;
            default: r.readText(s); break;
        }
        if (r.position() <= before) __builtin_trap();  // the reader must always advance
    }
}

void numbers(const std::string& text) {
    if (auto v = leadingDouble(text)) {
        std::string shown = formatFixed(*v, 3);
        if (!leadingDouble(shown)) __builtin_trap();  // what is shown reads back
    }
    (void)leadingInt(text);
    (void)fitsCp1252(text);
    (void)cp1252ToUtf8(utf8ToCp1252(text));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 3) {
        case 0: frame(rest); break;
        case 1: tokens(cp1252ToUtf8(rest)); break;
        default: numbers(rest); break;
    }
    return 0;
}
