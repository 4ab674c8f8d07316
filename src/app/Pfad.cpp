#include "app/Pfad.h"

namespace {
std::size_t nameStart(const std::string& path) {
    auto slash = path.find_last_of("/\\");
    return slash == std::string::npos ? 0 : slash + 1;
}
}  // namespace

std::string PfadMitEndung(const std::string& path, const std::string& extension) {
    const std::size_t start = nameStart(path);
    auto dot = path.find_last_of('.');
    std::string stem = (dot == std::string::npos || dot < start) ? path : path.substr(0, dot);
    return stem + extension;
}

std::string BasisName(const std::string& path) {
    std::string name = path.substr(nameStart(path));
    auto dot = name.find_last_of('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}
