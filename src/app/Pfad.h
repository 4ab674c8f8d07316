#pragma once
// Paths beside the executable.

#include <filesystem>
#include <string>

// `path` with its extension (from the last '.' of the file name on) replaced
// by `extension` (given with its dot, ".INI" or ".pdf"); a name without an
// extension gets it appended. Paths are not cut to any length.
std::string PfadMitEndung(const std::string& path, const std::string& extension);

// The file name of `path` without folder and extension ("Kavero").
std::string BasisName(const std::string& path);

// Paths are UTF-8 texts in the program; these convert to and from the
// library's path type in UTF-8 on every system (on Windows a narrow path
// would be taken in the system's code page).
std::filesystem::path PfadAusUtf8(const std::string& path);
std::string Utf8AusPfad(const std::filesystem::path& path);

// Whether the UTF-8 `path` names a regular file.
bool IstDatei(const std::string& path);
