#include "project/ProjektDatei.h"

#include <cstdint>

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

    char head[8];
    if (!f.lesen(head, 8)) return r;
    r.version = fromLittleEndian(reinterpret_cast<const unsigned char*>(head));
    std::int32_t n = fromLittleEndian(reinterpret_cast<const unsigned char*>(head + 4));
    if (n <= 0 || static_cast<std::int64_t>(n) > size - 8) return r;

    std::string bytes(static_cast<std::size_t>(n), '\0');
    if (!f.lesen(bytes.data(), bytes.size())) return r;
    // The stored text ends at a zero byte, as the token rules see it.
    if (auto z = bytes.find('\0'); z != std::string::npos) bytes.resize(z);
    r.text = cp1252ToUtf8(bytes);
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
