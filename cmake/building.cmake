# What the building model needs beside the standard library: nlohmann-json
# (header-only) for the building file, libxlsxwriter for the XLSX export
# where it is installed.

# nlohmann-json: Debian's package. Its headers hold no code for one system
# only, so the cross build takes the same ones; but not through /usr/include,
# which would put the host's C headers before MinGW's: they are copied into
# the build folder and taken from there.
find_package(nlohmann_json 3 QUIET)
if(nlohmann_json_FOUND)
  target_link_libraries(kavero_core PRIVATE nlohmann_json::nlohmann_json)
else()
  find_path(KAVERO_NLOHMANN_DIR nlohmann/json.hpp PATHS /usr/include /usr/local/include NO_CMAKE_FIND_ROOT_PATH)
  if(NOT KAVERO_NLOHMANN_DIR)
    message(FATAL_ERROR "nlohmann/json.hpp not found: install nlohmann-json3-dev (scripts/setup.sh)")
  endif()
  set(KAVERO_NLOHMANN_COPY ${CMAKE_BINARY_DIR}/nlohmann-json)
  file(COPY ${KAVERO_NLOHMANN_DIR}/nlohmann DESTINATION ${KAVERO_NLOHMANN_COPY})
  target_include_directories(kavero_core SYSTEM PRIVATE ${KAVERO_NLOHMANN_COPY})
endif()

# libxlsxwriter: not for the cross build (Debian has none for MinGW); there
# the CSV export stays and the XLSX one says that it is not built in. The
# writer (src/building/xlsx/) is kavero_xlsx, which kavero-cli links, and the
# module kavero-xlsx, which the window loads at its first export: no start
# of the window pays for the library and what it draws in.
set(KAVERO_XLSX OFF)
if(NOT CMAKE_CROSSCOMPILING)
  find_package(PkgConfig QUIET)
  if(PkgConfig_FOUND)
    pkg_check_modules(XLSXWRITER QUIET IMPORTED_TARGET xlsxwriter)
    if(XLSXWRITER_FOUND)
      set(KAVERO_XLSX ON)
      add_library(kavero_xlsx STATIC ${CMAKE_SOURCE_DIR}/src/building/xlsx/MappeSchreiben.cpp)
      target_include_directories(kavero_xlsx PUBLIC ${CMAKE_SOURCE_DIR}/src)
      target_link_libraries(kavero_xlsx PUBLIC PkgConfig::XLSXWRITER)
      target_compile_definitions(kavero_xlsx INTERFACE KAVERO_XLSX)
    endif()
  endif()
endif()
message(STATUS "XLSX export: ${KAVERO_XLSX}")
