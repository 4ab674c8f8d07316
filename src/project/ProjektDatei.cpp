#include "project/ProjektDatei.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <system_error>

#include "common/Cp1252.h"
#include "common/Zahlen.h"

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const {
        if (f) std::fclose(f);
    }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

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
    File f(std::fopen(path.c_str(), "rb"));
    if (!f) {
        r.status = RahmenStatus::NichtGeoeffnet;
        return r;
    }
    // A folder opens on some systems but cannot be read: that is a read error.
    if (std::fseek(f.get(), 0, SEEK_END) != 0) return r;
    long size = std::ftell(f.get());
    if (size < 0 || std::fseek(f.get(), 0, SEEK_SET) != 0) return r;

    unsigned char head[8];
    if (std::fread(head, 1, 8, f.get()) != 8) return r;
    r.version = fromLittleEndian(head);
    std::int32_t n = fromLittleEndian(head + 4);
    if (n <= 0 || static_cast<long long>(n) > static_cast<long long>(size) - 8) return r;

    std::string bytes(static_cast<std::size_t>(n), '\0');
    if (std::fread(bytes.data(), 1, bytes.size(), f.get()) != bytes.size()) return r;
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

bool RahmenSchreiben(const std::string& path, const std::string& utf8Text) {
    namespace fs = std::filesystem;
    const std::string bytes = RahmenBytes(utf8Text);

    std::random_device rd;
    std::string tmp;
    File f;
    for (int attempt = 0; attempt < 8 && !f; ++attempt) {
        tmp = path + ".tmp" + formatUnsigned(rd() % 1000000u);
        // "x": never take over a file that exists.
        f.reset(std::fopen(tmp.c_str(), "wbx"));
    }
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f.get()) == bytes.size();
    ok = std::fflush(f.get()) == 0 && ok;
    ok = std::fclose(f.release()) == 0 && ok;
    std::error_code ec;
    if (ok) {
        fs::rename(tmp, path, ec);
        ok = !ec;
    }
    if (!ok) fs::remove(tmp, ec);
    return ok;
}
