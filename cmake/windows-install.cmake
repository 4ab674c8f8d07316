# Installation on Windows: Kavero.exe with Kavero.INI and Kavero.pdf in one
# folder (the program finds them beside itself), kavero-cli.exe with them,
# and the Qt libraries, plugins and translations put there by windeployqt.
#   cmake --install build/windows --prefix C:/Programme/Kavero
set_target_properties(Kavero PROPERTIES WIN32_EXECUTABLE ON)
install(TARGETS Kavero RUNTIME DESTINATION .)
install(FILES ${KAVERO_HELP_PDF} DESTINATION .)
if(TARGET kavero-cli)
  install(FILES ${KAVERO_DEFAULT_INI} DESTINATION .)
  install(TARGETS kavero-cli RUNTIME DESTINATION .)
endif()

find_program(KAVERO_WINDEPLOYQT windeployqt
  HINTS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}" "$ENV{QTDIR}/bin" REQUIRED)
install(CODE "
  execute_process(
    COMMAND \"${KAVERO_WINDEPLOYQT}\" $<IF:$<CONFIG:Debug>,--debug,--release> --compiler-runtime
            --no-system-d3d-compiler --no-opengl-sw \"\${CMAKE_INSTALL_PREFIX}/Kavero.exe\"
    RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR \"windeployqt failed: \${rc}\")
  endif()
")
