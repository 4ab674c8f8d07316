# The Qt 6 skin, the program, its widget tests and the files beside it.

find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets Test)

# ---- the skin: our dialogs rendered as Qt widgets, the desktop services ----
file(GLOB KAVERO_QT_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/qt/*.cpp)
add_library(kavero_qt STATIC ${KAVERO_QT_SOURCES} ${CMAKE_SOURCE_DIR}/src/platform/qt/charts/ChartWindows.cpp)
target_link_libraries(kavero_qt PUBLIC kavero_core Qt6::Widgets)
target_include_directories(kavero_qt PUBLIC ${CMAKE_SOURCE_DIR}/src)
set_target_properties(kavero_qt PROPERTIES AUTOMOC ON)

# ---- the building window ----
file(GLOB KAVERO_BUILDING_QT_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/building/qt/*.cpp)
add_library(kavero_building_qt STATIC ${KAVERO_BUILDING_QT_SOURCES})
target_link_libraries(kavero_building_qt PUBLIC kavero_qt)
set_target_properties(kavero_building_qt PROPERTIES AUTOMOC ON)

if(KAVERO_BENCH AND benchmark_FOUND)
  add_executable(bench_gebaeudefenster ${CMAKE_SOURCE_DIR}/bench/qt/bench_gebaeudefenster.cpp)
  target_link_libraries(bench_gebaeudefenster PRIVATE kavero_building_qt Qt6::Test benchmark::benchmark)
  set_target_properties(bench_gebaeudefenster PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endif()

# ---- the chart windows: Qt Charts and Qt SVG in a module of their own ----
# Loaded by the program on the first chart, from beside the executable, so
# that the start-up does not pay for them. Self-contained: it shares only
# header data and plain virtual calls with the program.
find_package(Qt6 REQUIRED COMPONENTS Charts Svg)
add_library(kavero-charts MODULE
  ${CMAKE_SOURCE_DIR}/src/platform/qt/charts/ChartWindow.cpp
  ${CMAKE_SOURCE_DIR}/src/platform/qt/charts/HxZeichnung.cpp
  ${CMAKE_SOURCE_DIR}/src/charts/Chart.cpp
  ${CMAKE_SOURCE_DIR}/src/charts/Beschriftung.cpp)
target_include_directories(kavero-charts PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(kavero-charts PRIVATE Qt6::Widgets Qt6::Charts Qt6::Svg)
set_target_properties(kavero-charts PROPERTIES
  LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}
  CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
target_compile_definitions(kavero_qt PRIVATE KAVERO_CHART_MODULE="$<TARGET_FILE_NAME:kavero-charts>")

# ---- the report: page layout, PDF and printing in a module of their own ----
# Loaded by the program on the first report, from beside the executable, so
# that the start-up does not pay for Qt Print Support. It shares only the
# report's plain data and plain virtual calls with the program.
find_package(Qt6 REQUIRED COMPONENTS PrintSupport)
target_sources(kavero_qt PRIVATE ${CMAKE_SOURCE_DIR}/src/platform/qt/report/ReportLoader.cpp
                                 ${CMAKE_SOURCE_DIR}/src/platform/qt/report/ReportService.cpp)
add_library(kavero-report MODULE ${CMAKE_SOURCE_DIR}/src/platform/qt/report/ReportRenderer.cpp
                                 ${CMAKE_SOURCE_DIR}/src/platform/qt/charts/HxZeichnung.cpp
                                 ${CMAKE_SOURCE_DIR}/src/charts/Chart.cpp
                                 ${CMAKE_SOURCE_DIR}/src/charts/Beschriftung.cpp)
target_include_directories(kavero-report PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(kavero-report PRIVATE Qt6::Widgets Qt6::PrintSupport)
set_target_properties(kavero-report PROPERTIES
  LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}
  CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
target_compile_definitions(kavero_qt PRIVATE KAVERO_REPORT_MODULE="$<TARGET_FILE_NAME:kavero-report>")

# ---- the XLSX writer: libxlsxwriter in a module of its own ----
# Loaded by the window at its first export, from beside the executable
# (cmake/building.cmake). It shares only the workbook's plain data.
if(KAVERO_XLSX)
  add_library(kavero-xlsx MODULE ${CMAKE_SOURCE_DIR}/src/building/xlsx/MappeSchreiben.cpp
                                 ${CMAKE_SOURCE_DIR}/src/building/xlsx/Modul.cpp)
  target_include_directories(kavero-xlsx PRIVATE ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(kavero-xlsx PRIVATE PkgConfig::XLSXWRITER)
  set_target_properties(kavero-xlsx PROPERTIES
    LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
endif()

# ---- build tools: the icon and the help document are drawn by Qt itself ----
find_package(Qt6 REQUIRED COMPONENTS Svg)
add_executable(kavero-icon ${CMAKE_SOURCE_DIR}/src/tools/KaveroIcon.cpp)
target_link_libraries(kavero-icon PRIVATE Qt6::Gui Qt6::Svg)
set_target_properties(kavero-icon PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)

add_executable(kavero-helpdoc ${CMAKE_SOURCE_DIR}/src/tools/HelpPdf.cpp)
target_link_libraries(kavero-helpdoc PRIVATE Qt6::Gui)
set_target_properties(kavero-helpdoc PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)

# The pictures of the help document are taken from the program itself.
add_executable(kavero-helppictures ${CMAKE_SOURCE_DIR}/src/tools/HelpPictures.cpp)
target_link_libraries(kavero-helppictures PRIVATE kavero_qt)
target_compile_definitions(kavero-helppictures PRIVATE KAVERO_CHART_MODULE_FILE="$<TARGET_FILE:kavero-charts>"
                                                       KAVERO_REPORT_MODULE_FILE="$<TARGET_FILE:kavero-report>")
add_dependencies(kavero-helppictures kavero-charts kavero-report)
set_target_properties(kavero-helppictures PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)

# The same start-up as Kavero with an empty window: the yardstick for start-up time and memory.
add_executable(kavero-bare-qt ${CMAKE_SOURCE_DIR}/src/tools/BareQt.cpp)
target_link_libraries(kavero-bare-qt PRIVATE Qt6::Widgets)
set_target_properties(kavero-bare-qt PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)

# The window's icon is 64 pixels (small enough to read at start); the desktop
# gets 48, 128 and 256 pixels and a scalable one.
set(KAVERO_ICON_WINDOW ${CMAKE_BINARY_DIR}/resources/kavero-64.png)
set(KAVERO_ICON_SIZES 48 128 256)
set(KAVERO_ICON_SVG ${CMAKE_BINARY_DIR}/resources/kavero.svg)
set(KAVERO_ICON_FILES ${KAVERO_ICON_WINDOW} ${KAVERO_ICON_SVG})
set(KAVERO_ICON_COMMANDS COMMAND kavero-icon ${KAVERO_ICON_WINDOW} 64 COMMAND kavero-icon ${KAVERO_ICON_SVG})
foreach(size ${KAVERO_ICON_SIZES})
  list(APPEND KAVERO_ICON_FILES ${CMAKE_BINARY_DIR}/resources/kavero-${size}.png)
  list(APPEND KAVERO_ICON_COMMANDS COMMAND kavero-icon ${CMAKE_BINARY_DIR}/resources/kavero-${size}.png ${size})
endforeach()
add_custom_command(OUTPUT ${KAVERO_ICON_FILES}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/resources
  ${KAVERO_ICON_COMMANDS}
  DEPENDS kavero-icon
  COMMENT "Drawing the program icon"
  VERBATIM)
add_custom_target(kavero_icons ALL DEPENDS ${KAVERO_ICON_FILES})
# The window icon's pixels compiled into the program: no image file to read at start.
set(KAVERO_ICON_HEADER ${CMAKE_BINARY_DIR}/generated/KaveroIconPixels.h)
add_custom_command(OUTPUT ${KAVERO_ICON_HEADER}
  COMMAND kavero-icon ${KAVERO_ICON_HEADER} 64
  DEPENDS kavero-icon
  COMMENT "Drawing the window icon's pixels"
  VERBATIM)

# The default project file, written by the program's own writer with the
# defaults, so that a first start opens without a message.
if(TARGET kavero-cli)
  set(KAVERO_DEFAULT_INI ${CMAKE_BINARY_DIR}/Kavero.INI)
  add_custom_command(OUTPUT ${KAVERO_DEFAULT_INI}
    COMMAND kavero-cli --write-defaults ${KAVERO_DEFAULT_INI}
    DEPENDS kavero-cli
    COMMENT "Writing the default project file Kavero.INI"
    VERBATIM)
  add_custom_target(kavero_default_ini ALL DEPENDS ${KAVERO_DEFAULT_INI})
endif()

# ---- the help document ----
# Built in resources/hilfe: the pictures of the pages and the examples
# list, taken offscreen with the default project, two chart windows and the
# first page of its report, then Hilfe.html with every "<!-- include NAME -->" replaced by the
# file NAME of that folder, then the PDF. The same HTML and pictures are
# compiled into the program as its built-in guide. A generated fragment is
# written into KAVERO_HELP_DIR by a command of its own and its file appended
# to KAVERO_HELP_FRAGMENTS.
set(KAVERO_HELP_SOURCE ${CMAKE_SOURCE_DIR}/src/resources/Hilfe.html)
set(KAVERO_HELP_DIR ${CMAKE_BINARY_DIR}/resources/hilfe)
set(KAVERO_HELP_HTML ${KAVERO_HELP_DIR}/Hilfe.html)
set(KAVERO_HELP_PDF ${CMAKE_BINARY_DIR}/Kavero.pdf)
set(KAVERO_HELP_SHOTS "")
# One picture of the main window per page folder, named after it.
foreach(name ${KAVERO_PAGES} Beispiele Verlauf Lueftungsplan)
  list(APPEND KAVERO_HELP_SHOTS ${KAVERO_HELP_DIR}/${name}.png)
endforeach()
set(KAVERO_HELP_REPORT_PDF ${KAVERO_HELP_DIR}/Bericht.pdf)
set(KAVERO_HELP_REPORT ${KAVERO_HELP_DIR}/Bericht.png)
set(KAVERO_HELP_PICTURES ${KAVERO_HELP_SHOTS} ${KAVERO_HELP_REPORT})
set(KAVERO_HELP_FRAGMENTS "")

# The tables of the chapter on the calculation basics: the program's numbers
# beside the independent references of the reference tests, and the effect of
# the model's conventions on the default project.
add_executable(kavero-helptables ${CMAKE_SOURCE_DIR}/src/tools/HelpTables.cpp)
target_include_directories(kavero-helptables PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(kavero-helptables PRIVATE kavero_core)
set_target_properties(kavero-helptables PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
set(KAVERO_HELP_TABLES ${KAVERO_HELP_DIR}/Referenzvergleich.html ${KAVERO_HELP_DIR}/Konventionen.html
  ${KAVERO_HELP_DIR}/Fenstermodelle.html)
add_custom_command(OUTPUT ${KAVERO_HELP_TABLES}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${KAVERO_HELP_DIR}
  COMMAND kavero-helptables ${KAVERO_DEFAULT_INI} ${KAVERO_HELP_DIR}
  DEPENDS kavero-helptables ${KAVERO_DEFAULT_INI}
  COMMENT "Writing the tables of the calculation basics"
  VERBATIM)
list(APPEND KAVERO_HELP_FRAGMENTS ${KAVERO_HELP_TABLES})

add_custom_command(OUTPUT ${KAVERO_HELP_SHOTS} ${KAVERO_HELP_REPORT_PDF}
  COMMAND kavero-helppictures ${KAVERO_DEFAULT_INI} ${KAVERO_HELP_DIR}
  DEPENDS kavero-helppictures kavero-charts kavero-report ${KAVERO_DEFAULT_INI}
  COMMENT "Taking the pictures of the help document"
  VERBATIM)
# The report's picture is its first page at 100 dpi; without poppler's
# pdftoppm the committed picture of an earlier build stands in.
find_program(KAVERO_PDFTOPPM pdftoppm)
if(KAVERO_PDFTOPPM)
  get_filename_component(report_base ${KAVERO_HELP_REPORT} NAME_WLE)
  add_custom_command(OUTPUT ${KAVERO_HELP_REPORT}
    COMMAND ${KAVERO_PDFTOPPM} -f 1 -l 1 -r 100 -png -singlefile ${KAVERO_HELP_REPORT_PDF}
            ${KAVERO_HELP_DIR}/${report_base}
    DEPENDS ${KAVERO_HELP_REPORT_PDF}
    COMMENT "Taking the first page of the report as picture"
    VERBATIM)
else()
  add_custom_command(OUTPUT ${KAVERO_HELP_REPORT}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/src/resources/Bericht.png ${KAVERO_HELP_REPORT}
    DEPENDS ${CMAKE_SOURCE_DIR}/src/resources/Bericht.png ${KAVERO_HELP_REPORT_PDF}
    VERBATIM)
endif()
add_custom_command(OUTPUT ${KAVERO_HELP_HTML} ${KAVERO_HELP_PDF}
  COMMAND kavero-helpdoc ${KAVERO_HELP_SOURCE} ${KAVERO_HELP_HTML} ${KAVERO_HELP_PDF}
  DEPENDS kavero-helpdoc ${KAVERO_HELP_SOURCE} ${KAVERO_HELP_PICTURES} ${KAVERO_HELP_FRAGMENTS}
  COMMENT "Writing the help document Kavero.pdf"
  VERBATIM)
add_custom_target(kavero_help ALL DEPENDS ${KAVERO_HELP_PDF})

# The built-in guide, for the program and the widget tests.
function(kavero_add_guide target)
  qt_add_resources(${target} kavero_guide
    PREFIX "/kavero/hilfe"
    BASE ${KAVERO_HELP_DIR}
    FILES ${KAVERO_HELP_HTML} ${KAVERO_HELP_PICTURES})
  add_dependencies(${target} kavero_help)
endfunction()

# ---- the program ----
add_executable(Kavero ${CMAKE_SOURCE_DIR}/src/app/main.cpp ${KAVERO_ICON_HEADER})
# fontconfig: read in a thread of its own while the program starts.
find_package(PkgConfig REQUIRED)
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
target_link_libraries(Kavero PRIVATE kavero_building_qt kavero_qt PkgConfig::FONTCONFIG)
add_dependencies(Kavero kavero-charts kavero-report)
if(KAVERO_XLSX)
  add_dependencies(Kavero kavero-xlsx)
  target_compile_definitions(Kavero PRIVATE KAVERO_XLSX_MODULE="$<TARGET_FILE_NAME:kavero-xlsx>")
endif()
set_target_properties(Kavero PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
# The code the window runs until its first frame, side by side: the kernel
# maps a program's code in blocks of 64 KB, and spread over the program that
# code maps nearly all of it. cmake/start-order.txt names those functions'
# sections (scripts/start-order.sh writes it from a run, with the link map
# kept here); a function not named there stands after them. Without the gold
# linker the program is linked as any other.
set(KAVERO_START_ORDER ${CMAKE_SOURCE_DIR}/cmake/start-order.txt)
if(NOT WIN32 AND NOT KAVERO_SANITIZE AND NOT KAVERO_FUZZ)
  include(CheckCXXSourceCompiles)
  set(CMAKE_REQUIRED_LINK_OPTIONS -fuse-ld=gold LINKER:--section-ordering-file=${KAVERO_START_ORDER})
  check_cxx_source_compiles("int main() { return 0; }" KAVERO_LINK_IN_START_ORDER)
  unset(CMAKE_REQUIRED_LINK_OPTIONS)
  if(KAVERO_LINK_IN_START_ORDER)
    target_link_options(Kavero PRIVATE -fuse-ld=gold LINKER:--section-ordering-file=${KAVERO_START_ORDER}
                        LINKER:-Map=${CMAKE_BINARY_DIR}/Kavero.map)
    set_property(TARGET Kavero APPEND PROPERTY LINK_DEPENDS ${KAVERO_START_ORDER})
  endif()
endif()
kavero_add_guide(Kavero)


# ---- widget tests ----
if(KAVERO_TESTS)
  file(GLOB KAVERO_QT_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/qt/*.cpp)
  if(KAVERO_QT_TEST_SOURCES)
    # The h,x drawing is tested at the sizes of the window and of the report's page.
    add_executable(test_qt ${KAVERO_QT_TEST_SOURCES} ${CMAKE_SOURCE_DIR}/src/platform/qt/charts/HxZeichnung.cpp)
    target_include_directories(test_qt PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    # The tests look into the chart windows, so they link Qt Charts themselves.
    target_link_libraries(test_qt PRIVATE kavero_building_qt kavero_qt kavero_testing Qt6::Test Qt6::Charts GTest::gtest)
    target_compile_definitions(test_qt PRIVATE KAVERO_CHART_MODULE_FILE="$<TARGET_FILE:kavero-charts>"
                                               KAVERO_REPORT_MODULE_FILE="$<TARGET_FILE:kavero-report>"
                                               KAVERO_EXE="$<TARGET_FILE:Kavero>")
    add_dependencies(test_qt kavero-charts kavero-report Kavero)
    if(KAVERO_XLSX)
      target_compile_definitions(test_qt PRIVATE KAVERO_XLSX_MODULE_FILE="$<TARGET_FILE:kavero-xlsx>")
      add_dependencies(test_qt kavero-xlsx)
    endif()
    # Qt Charts and Qt Print Support are the modules' alone: the program starts without them.
    add_test(NAME kavero_starts_without_qt_charts
      COMMAND sh -c "libs=$(ldd \"$1\") || exit 2; case \"$libs\" in *Qt6Charts*|*Qt6Svg*) exit 1;; esac" sh
              $<TARGET_FILE:Kavero>)
    add_test(NAME kavero_starts_without_qt_printsupport
      COMMAND sh -c "libs=$(ldd \"$1\") || exit 2; case \"$libs\" in *Qt6PrintSupport*) exit 1;; esac" sh
              $<TARGET_FILE:Kavero>)
    # A screen reader's walk through the running program over the desktop's accessibility bus.
    add_test(NAME ScreenReader.EveryPageSaysItsFieldsAndResults
      COMMAND bash ${CMAKE_SOURCE_DIR}/tests/qt/screen-reader-walk.sh $<TARGET_FILE:Kavero>)
    # It expects one tab per page folder (the page table holds the same pages).
    list(LENGTH KAVERO_PAGES kavero_page_count)
    set_tests_properties(ScreenReader.EveryPageSaysItsFieldsAndResults PROPERTIES TIMEOUT 90
      ENVIRONMENT "KAVERO_PAGE_COUNT=${kavero_page_count}")
    kavero_add_guide(test_qt)
    # The help document's own test reads the files the build wrote.
    target_compile_definitions(test_qt PRIVATE KAVERO_HELP_PDF="${KAVERO_HELP_PDF}"
                                               KAVERO_HELP_HTML="${KAVERO_HELP_HTML}")
    set_target_properties(test_qt PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    gtest_discover_tests(test_qt DISCOVERY_MODE PRE_TEST
      WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120)
    # Ten starts under a real window manager: the window opens where and as
    # large as it was closed, frame and all.
    add_test(NAME FensterPlatz.TenStartsUnderAWindowManagerKeepPlaceAndSize
      COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/check-window-place.sh $<TARGET_FILE:Kavero> 10)
    set_tests_properties(FensterPlatz.TenStartsUnderAWindowManagerKeepPlaceAndSize PROPERTIES TIMEOUT 180)
    # The menu of the files used last is rebuilt while one of its entries is
    # handled: under valgrind, a use of freed memory there fails the test.
    find_program(KAVERO_VALGRIND valgrind)
    if(KAVERO_VALGRIND)
      add_test(NAME Valgrind.TheFilesUsedLastCanBeChosenOneAfterAnother
        COMMAND ${KAVERO_VALGRIND} --error-exitcode=1 --leak-check=no $<TARGET_FILE:test_qt>
                --gtest_filter=HauptfensterQt.TheFilesUsedLastCanBeChosenOneAfterAnother
        WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
      set_tests_properties(Valgrind.TheFilesUsedLastCanBeChosenOneAfterAnother PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
    endif()
  endif()
endif()

# Under the sanitizers the modules check the types they share with the
# program (vptr): the program gives its symbols to the modules it loads.
if(KAVERO_SANITIZE)
  set_target_properties(Kavero PROPERTIES ENABLE_EXPORTS ON)
  if(TARGET test_qt)
    set_target_properties(test_qt PROPERTIES ENABLE_EXPORTS ON)
  endif()
endif()

# ---- installation: the program and its files together, launchers, desktop files ----
if(WIN32)
  include(${CMAKE_SOURCE_DIR}/cmake/windows-install.cmake)
  return()
endif()
# The program finds its project file and help document beside itself.
set(KAVERO_INSTALL_DIR lib/kavero)
install(TARGETS Kavero RUNTIME DESTINATION ${KAVERO_INSTALL_DIR})
install(TARGETS kavero-charts LIBRARY DESTINATION ${KAVERO_INSTALL_DIR})
install(TARGETS kavero-report LIBRARY DESTINATION ${KAVERO_INSTALL_DIR})
if(KAVERO_XLSX)
  install(TARGETS kavero-xlsx LIBRARY DESTINATION ${KAVERO_INSTALL_DIR})
endif()
install(FILES ${KAVERO_HELP_PDF} DESTINATION ${KAVERO_INSTALL_DIR})
if(TARGET kavero-cli)
  install(FILES ${KAVERO_DEFAULT_INI} DESTINATION ${KAVERO_INSTALL_DIR})
  install(TARGETS kavero-cli RUNTIME DESTINATION bin)
endif()
install(CODE "
  set(bindir \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
  file(MAKE_DIRECTORY \"\${bindir}\")
  file(CREATE_LINK ../${KAVERO_INSTALL_DIR}/Kavero \"\${bindir}/kavero\" SYMBOLIC)
  message(STATUS \"Installing: \${bindir}/kavero -> ../${KAVERO_INSTALL_DIR}/Kavero\")
")
install(FILES ${CMAKE_SOURCE_DIR}/src/resources/kavero.desktop DESTINATION share/applications)
install(FILES ${CMAKE_SOURCE_DIR}/src/resources/kavero-mime.xml DESTINATION share/mime/packages RENAME kavero.xml)
foreach(size ${KAVERO_ICON_SIZES} 64)
  install(FILES ${CMAKE_BINARY_DIR}/resources/kavero-${size}.png
          DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME kavero.png)
endforeach()
install(FILES ${KAVERO_ICON_SVG} DESTINATION share/icons/hicolor/scalable/apps)
