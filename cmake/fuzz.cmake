# Fuzz targets (clang with libFuzzer); the sanitizer flags are set for the
# whole build in the top-level file.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "KAVERO_FUZZ needs clang (CXX=clang++-14)")
endif()
foreach(target fuzz_projekt fuzz_seiten)
  add_executable(${target} ${CMAKE_SOURCE_DIR}/fuzz/${target}.cpp)
  target_link_libraries(${target} PRIVATE kavero_core kavero_testing)
  target_link_options(${target} PRIVATE -fsanitize=fuzzer)
endforeach()
