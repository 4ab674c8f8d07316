// Fuzz target: arbitrary text as the content of a project file, loaded into a
// fresh program; every page then copies its line and its zone row, both as
// kavero-cli takes them from the load's calculation and by the buttons. Nothing
// may crash, no "nan" or "inf" may reach a field or the clipboard, and every
// copy line is one line with as many fields as its page's line holds with
// the defaults, every zone row one line of 16 columns. A program used for
// the inputs before must give the same as a fresh one.

#include <unistd.h>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/CKavero.h"
#include "common/Kopie.h"
#include "platform/testing/FakePlatform.h"
#include "project/ProjektDatei.h"
#include "text/Cp1252.h"

namespace {

std::set<std::string> g_inputTokens;

// A number printed from nan or inf; a text of the input that happens to read
// "nan" is no finding.
bool undefinedNumber(const std::string& field) {
    static const std::set<std::string> bad = {"nan", "-nan", "inf", "-inf"};
    return bad.count(field) && !g_inputTokens.count(field);
}

std::vector<std::string> split(const std::string& s, const char* seps) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = s.find_first_of(seps, start);
        out.push_back(s.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return out;
        start = end + 1;
    }
}

// Copies show a control character of a text as a blank, so a text of the
// input splits at every one of them.
const char* const kSeparators =
    "\x01\x02\x03\x04\x05\x06\x07\x08\t\n\x0b\x0c\r\x0e\x0f\x10\x11\x12\x13\x14\x15\x16\x17\x18\x19\x1a"
    "\x1b\x1c\x1d\x1e\x1f /";

void checkText(const std::string& text) {
    for (const auto& f : split(text, kSeparators))
        if (undefinedNumber(f)) __builtin_trap();
}

std::size_t fieldCount(const std::string& line) { return split(line, "\t").size(); }

// One line of `fields` fields, or nothing copied at all.
void checkShape(const std::optional<std::string>& copied, std::size_t fields) {
    if (!copied) return;
    if (copied->find_first_of("\r\n") != std::string::npos) __builtin_trap();
    if (fieldCount(*copied) != fields) __builtin_trap();
}

std::optional<std::string> copy(platform::FakePlatform& fake, Seite& page, int button) {
    fake.clipboard.reset();
    page.userClick(button);
    return fake.clipboard;
}

// The number of fields of each page's copy line with the defaults.
const std::vector<std::size_t>& lineFields() {
    static const std::vector<std::size_t> fields = [] {
        platform::FakePlatform fake;
        CKavero kavero;
        kavero.SeitenErstellen(nullptr);
        std::vector<std::size_t> out;
        for (auto* page : kavero.Seiten()) {
            auto line = copy(fake, *page, page->AllesKopierenButton());
            if (!line) __builtin_trap();  // the defaults always copy
            out.push_back(fieldCount(*line));
        }
        return out;
    }();
    return fields;
}

constexpr std::size_t kZoneColumns = 16;

void check(const platform::Dialog& page) {
    for (int id : page.controlIds()) {
        const auto& c = page.control(id);
        if (c.kind() == platform::ControlKind::Static) checkText(page.staticText(id).text());
        if (c.kind() == platform::ControlKind::Edit) checkText(page.edit(id).text());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path =
        (std::filesystem::temp_directory_path() /
         ("kavero-fuzz-seiten-" + std::to_string(static_cast<long>(getpid())) + ".INI"))
            .string();
    const std::string text = cp1252ToUtf8(std::string(reinterpret_cast<const char*>(data), size));
    if (text.empty() || !RahmenSchreiben(path, text).empty()) return 0;
    // The reader stops at a zero byte; so do the texts it hands to the pages.
    // A copy shows DEL and the code page's undefined bytes as blanks too, so
    // the words of the input are taken as a copy shows them.
    g_inputTokens.clear();
    for (const auto& t : split(copyText(text.substr(0, text.find('\0'))), kSeparators)) g_inputTokens.insert(t);

    const auto& fields = lineFields();
    platform::FakePlatform fake;
    // What kavero-cli copies without calculating again must be what the
    // buttons copy after calculating.
    const auto sameAs = [](const std::optional<std::string>& ohne, const std::optional<std::string>& button) {
        if (ohne && *ohne != button.value_or("")) __builtin_trap();
    };
    // Loads the input and copies every page's line and zone row; returns
    // the messages and copies in order.
    const auto durchlauf = [&](CKavero& kavero) {
        fake.clear();
        kavero.ProjektLaden(path);
        std::string alles;
        for (std::size_t i = 0; i < kavero.Seiten().size(); ++i) {
            Seite& page = *kavero.Seiten()[i];
            const std::optional<std::string> ohne = page.KopieOhneRechnen(false);
            const std::optional<std::string> line = copy(fake, page, page.AllesKopierenButton());
            sameAs(ohne, line);
            checkShape(line, fields[i]);
            const std::optional<std::string> ohneZone = page.KopieOhneRechnen(true);
            const std::optional<std::string> zone = copy(fake, page, page.ZonenButton());
            sameAs(ohneZone, zone);
            checkShape(zone, kZoneColumns);
            check(page);
        }
        for (const auto& t : fake.clipboardTexts) {
            checkText(t);
            alles += t + '\n';
        }
        for (const auto& b : fake.boxTexts()) alles += b + '\n';
        return alles;
    };
    CKavero kavero;
    kavero.SeitenErstellen(nullptr);
    const std::string frisch = durchlauf(kavero);
    // kavero-cli puts one program back for every file: whatever came before,
    // the input must give what it gives in a fresh program.
    static FrischesProgramm programm;
    if (durchlauf(programm.Neu()) != frisch) __builtin_trap();
    return 0;
}
