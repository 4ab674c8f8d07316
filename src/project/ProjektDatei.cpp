#include "project/ProjektDatei.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "project/Datei.h"
#include "text/Cp1252.h"

namespace {

std::int32_t fromLittleEndian(const unsigned char* b) {
    std::uint32_t u = static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
                      (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
    return static_cast<std::int32_t>(u);
}

void appendLittleEndian(std::string& out, std::int32_t v) {
    auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) out += static_cast<char>((u >> (8 * i)) & 0xFF);
}

// Files up to this size are read in one go.
constexpr std::int64_t kEinLesen = 1 << 20;

}  // namespace

Rahmen RahmenLesen(const std::string& path) {
    Rahmen r;
    LeseDatei f(path);
    if (f.fehler() == DateiFehler::Fehlt) {
        r.status = RahmenStatus::NichtGeoeffnet;
        return r;
    }
    // A folder, FIFO or device, or a file that may not be read: a read error.
    if (f.fehler() != DateiFehler::Keiner) return r;
    const std::int64_t size = f.groesse();

    // A file of the usual size comes in one read, head and text together;
    // a larger one reads its head first, so that a wrong length reads nothing more.
    std::string bytes;
    const bool ganz = size >= 8 && size <= kEinLesen;
    if (ganz) {
        bytes.resize(static_cast<std::size_t>(size));
        if (!f.lesen(bytes.data(), bytes.size())) return r;
    } else {
        bytes.resize(8);
        if (!f.lesen(bytes.data(), 8)) return r;
    }
    const auto* head = reinterpret_cast<const unsigned char*>(bytes.data());
    r.version = fromLittleEndian(head);
    const std::int32_t n = fromLittleEndian(head + 4);
    if (n <= 0 || static_cast<std::int64_t>(n) > size - 8) return r;
    if (!ganz) {
        bytes.resize(8 + static_cast<std::size_t>(n));
        if (!f.lesen(bytes.data() + 8, static_cast<std::size_t>(n))) return r;
    }
    std::string_view text(bytes.data() + 8, static_cast<std::size_t>(n));
    // The stored text ends at a zero byte, as the token rules see it.
    if (auto z = text.find('\0'); z != std::string_view::npos) text = text.substr(0, z);
    r.text = cp1252ToUtf8(text);
    r.status = RahmenStatus::Ok;
    return r;
}

std::string RahmenBytes(const std::string& utf8Text, int version) {
    std::string text = utf8ToCp1252(utf8Text);
    std::string out;
    out.reserve(text.size() + 8);
    appendLittleEndian(out, version);
    appendLittleEndian(out, static_cast<std::int32_t>(text.size()));
    out += text;
    return out;
}

std::string RahmenSchreiben(const std::string& path, const std::string& utf8Text) {
    return DateiErsetzen(path, RahmenBytes(utf8Text));
}
