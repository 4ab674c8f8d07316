# The Debian package: the files a desktop expects beside the program (manual
# pages, software-centre entry, copyright and changelog) and CPack's settings.
# `cmake --build build/release --target package` writes
# kavero_<version>_amd64.deb into the build folder.
if(WIN32)
  return()  # a Debian package only
endif()

# The release of this version; the software-centre entry, the manual pages and
# the changelog show it.
set(KAVERO_RELEASE_DATE 2026-12-18)
set(KAVERO_MAINTAINER "Kavero Lüftungstechnik <paket@kavero.example>" CACHE STRING
    "Maintainer of the Debian package, \"Name <address>\"")

# The changelog wants the date as "Fri, 18 Dec 2026 00:00:00 +0000".
function(kavero_rfc2822_date iso out)
  string(REGEX MATCH "^([0-9]+)-([0-9]+)-([0-9]+)$" ok "${iso}")
  if(NOT ok)
    message(FATAL_ERROR "release date ${iso} is not YYYY-MM-DD")
  endif()
  math(EXPR y "${CMAKE_MATCH_1}")
  math(EXPR m "${CMAKE_MATCH_2}")
  math(EXPR d "${CMAKE_MATCH_3}")
  # Day of the week (0 = Sunday) by Sakamoto's method.
  set(offsets 0 3 2 5 0 3 5 1 4 6 2 4)
  math(EXPR i "${m} - 1")
  list(GET offsets ${i} t)
  set(yy ${y})
  if(m LESS 3)
    math(EXPR yy "${y} - 1")
  endif()
  math(EXPR dow "(${yy} + ${yy} / 4 - ${yy} / 100 + ${yy} / 400 + ${t} + ${d}) % 7")
  set(days Sun Mon Tue Wed Thu Fri Sat)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(GET days ${dow} day)
  list(GET months ${i} month)
  if(d LESS 10)
    set(d 0${d})
  endif()
  set(${out} "${day}, ${d} ${month} ${y} 00:00:00 +0000" PARENT_SCOPE)
endfunction()
kavero_rfc2822_date(${KAVERO_RELEASE_DATE} KAVERO_RELEASE_DATE_RFC2822)

set(KAVERO_RES ${CMAKE_SOURCE_DIR}/src/resources)
set(KAVERO_GEN ${CMAKE_BINARY_DIR}/resources)
set(KAVERO_METAINFO ${KAVERO_GEN}/de.kavero.kavero.metainfo.xml)
configure_file(${KAVERO_RES}/kavero.metainfo.xml.in ${KAVERO_METAINFO} @ONLY)
configure_file(${KAVERO_RES}/copyright.in ${KAVERO_GEN}/copyright @ONLY)
configure_file(${KAVERO_RES}/changelog.in ${KAVERO_GEN}/changelog @ONLY)

# Manual pages and the changelog are installed compressed, as Debian wants them.
set(KAVERO_GZ_FILES "")
foreach(page kavero.1 kavero-cli.1)
  configure_file(${KAVERO_RES}/${page}.in ${KAVERO_GEN}/${page} @ONLY)
  list(APPEND KAVERO_GZ_FILES ${page})
endforeach()
list(APPEND KAVERO_GZ_FILES changelog)
set(KAVERO_GZ_OUTPUTS "")
foreach(f ${KAVERO_GZ_FILES})
  add_custom_command(OUTPUT ${KAVERO_GEN}/${f}.gz
    COMMAND gzip -9 -n -c ${KAVERO_GEN}/${f} > ${KAVERO_GEN}/${f}.gz
    DEPENDS ${KAVERO_GEN}/${f}
    VERBATIM)
  list(APPEND KAVERO_GZ_OUTPUTS ${KAVERO_GEN}/${f}.gz)
endforeach()
add_custom_target(kavero_package_files ALL DEPENDS ${KAVERO_GZ_OUTPUTS})

install(FILES ${KAVERO_METAINFO} DESTINATION share/metainfo)
install(FILES ${KAVERO_GEN}/kavero.1.gz ${KAVERO_GEN}/kavero-cli.1.gz DESTINATION share/man/man1)
install(FILES ${KAVERO_GEN}/copyright ${KAVERO_GEN}/changelog.gz DESTINATION share/doc/kavero)

# ---- CPack ----
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kavero)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Kavero Lüftungstechnik")
set(CPACK_PACKAGE_CONTACT "${KAVERO_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
set(CPACK_OUTPUT_FILE_PREFIX "")
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_NAME kavero)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${KAVERO_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's German texts for its standard dialogs are loaded at start.
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-translations-l10n)
# The help document opens in the desktop's viewer.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
# CPack indents the lines and marks the empty one.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"minimum air change of a room for ventilation design
Kavero works out the outdoor-air or extract-air flow a room needs from five
points of view: hygienic air rate and CO2 balance, moisture and mould
protection, window airing, CO2 and humidity course, and extract air of wet
rooms. Results go to the clipboard as tab-separated text for a
ventilation-zone table; kavero-cli prints them for many project files.

Kavero berechnet den Mindestluftwechsel eines Raumes unter fünf
Gesichtspunkten: hygienischer Luftwechsel und CO2-Bilanz, Feuchte- und
Schimmelschutz, Fensterlüftung, CO2- und Feuchteverlauf sowie Abluft von
Feuchträumen. Die Ergebnisse gehen als tabulatorgetrennter Text in die
Zwischenablage; kavero-cli gibt sie für viele Projektdateien aus.")

include(CPack)
