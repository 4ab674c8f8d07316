#pragma once
// Paths beside the executable.

#include <string>

// `path` with its extension (from the last '.' of the file name on) replaced
// by `extension` (given with its dot, ".INI" or ".pdf"); a name without an
// extension gets it appended. Paths are not cut to any length.
std::string PfadMitEndung(const std::string& path, const std::string& extension);

// The file name of `path` without folder and extension ("Kavero").
std::string BasisName(const std::string& path);
