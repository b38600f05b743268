# Helpers that every folder uses to declare its library, its tests and its benchmarks.

include(${CMAKE_CURRENT_LIST_DIR}/TrajanjaTestova.cmake)

set(WELMO_WARNINGS -Wall -Wextra -Wpedantic -Wno-unused-parameter)

# mold links the many test binaries in a fraction of the time of the default linker.
find_program(WELMO_MOLD mold)
if(WELMO_MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Debug information of a Debug build: full (the default, for the debugger), lines (-g1:
# functions and line tables, enough for a backtrace; CI uses it) or none.
set(WELMO_DEBUG_INFO full CACHE STRING "Debug information of a Debug build: full, lines or none")
set_property(CACHE WELMO_DEBUG_INFO PROPERTY STRINGS full lines none)
if(WELMO_DEBUG_INFO STREQUAL "lines")
  add_compile_options($<$<CONFIG:Debug>:-g1>)
elseif(WELMO_DEBUG_INFO STREQUAL "none")
  add_compile_options($<$<CONFIG:Debug>:-g0>)
elseif(NOT WELMO_DEBUG_INFO STREQUAL "full")
  message(FATAL_ERROR "WELMO_DEBUG_INFO must be full, lines or none, not '${WELMO_DEBUG_INFO}'")
endif()

# The headers every test source parses (GoogleTest, Qt Widgets, the standard library),
# precompiled once in welmo_test_pch and reused by every test binary. Project headers stay
# out of it, so a test still has to include what it uses of the project.
set(WELMO_TEST_PCH_HEADERS
    <gtest/gtest.h> <QApplication> <QWidget> <QDialog> <QLineEdit> <QPushButton> <QLabel>
    <QComboBox> <QCheckBox> <QTabWidget> <QMdiArea> <QTableWidget> <QString> <QStringList>
    <QVariant> <QDate> <QDateTime> <QFile> <QDir> <QTemporaryDir> <QRegularExpression>
    <QMap> <QHash> <QList> <QPointer> <QTimer> <functional> <map> <memory> <optional>
    <stdexcept> <string> <vector>)
option(WELMO_TEST_PCH "Precompile the common headers of the tests" ON)

# welmo_test_pch(): the executable that owns the tests' precompiled header. It is an
# executable on what every test's main stands on (welmo_testsupport, GoogleTest), so its
# compile flags are the tests' own and they may reuse its header; its own main keeps its
# link small.
function(welmo_test_pch)
  if(NOT WELMO_TEST_PCH OR TARGET welmo_test_pch)
    return()
  endif()
  set(main ${CMAKE_BINARY_DIR}/welmo_test_pch.cpp)
  file(CONFIGURE OUTPUT ${main} CONTENT "int main() { return 0; }\n")
  add_executable(welmo_test_pch ${main})
  target_compile_options(welmo_test_pch PRIVATE ${WELMO_WARNINGS})
  target_link_libraries(welmo_test_pch PRIVATE welmo_testsupport GTest::gtest)
  set_target_properties(welmo_test_pch PROPERTIES AUTOMOC OFF)
  target_precompile_headers(welmo_test_pch PRIVATE ${WELMO_TEST_PCH_HEADERS})
endfunction()

# The Qt and standard headers that most library sources parse, precompiled once in
# welmo_library_pch and reused by every library (its unity files and its moc output): a third
# of a library unity file's compile was parsing them again. Project headers stay out of it, and
# so does GoogleTest (the libraries are the program's).
set(WELMO_LIBRARY_PCH_HEADERS
    <QApplication> <QWidget> <QDialog> <QLineEdit> <QPushButton> <QLabel> <QComboBox> <QCheckBox>
    <QGroupBox> <QTabWidget> <QMdiArea> <QTableWidget> <QHeaderView> <QMessageBox> <QVBoxLayout>
    <QHBoxLayout> <QGridLayout> <QString> <QStringList> <QVariant> <QDate> <QDateTime> <QFile>
    <QDir> <QTemporaryDir> <QRegularExpression> <QMap> <QHash> <QList> <QPointer> <QTimer>
    <functional> <map> <memory> <optional> <stdexcept> <string> <vector>)
option(WELMO_LIBRARY_PCH "Precompile the common headers of the libraries" ON)

# welmo_library_pch(): the static library that owns the libraries' precompiled header, on
# Qt Widgets as the libraries are, so its compile flags are theirs.
function(welmo_library_pch)
  if(NOT WELMO_LIBRARY_PCH OR TARGET welmo_library_pch)
    return()
  endif()
  set(stub ${CMAKE_BINARY_DIR}/welmo_library_pch.cpp)
  file(CONFIGURE OUTPUT ${stub} CONTENT "// Owns the libraries' precompiled header.\n")
  add_library(welmo_library_pch STATIC ${stub})
  target_compile_options(welmo_library_pch PRIVATE ${WELMO_WARNINGS})
  target_link_libraries(welmo_library_pch PRIVATE Qt6::Widgets)
  set_target_properties(welmo_library_pch PROPERTIES AUTOMOC OFF)
  target_precompile_headers(welmo_library_pch PRIVATE ${WELMO_LIBRARY_PCH_HEADERS})
endfunction()

# Sources per unity file of a library.
set(WELMO_LIBRARY_UNITY_BATCH 16)

# welmo_library(<name> [OPTIMIZED] SOURCES ... [PUBLIC_LIBS ...] [PRIVATE_LIBS ...])
# OPTIMIZED: compiled with -O2 in a Debug build too, for the layers every screen and suite runs
# through row by row (the data layer, the forms' data controls); such a library compiles without
# the shared precompiled header, which holds the unoptimized build's definitions.
function(welmo_library name)
  cmake_parse_arguments(ARG "OPTIMIZED" "" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${WELMO_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
  if(WELMO_UNITY)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${WELMO_LIBRARY_UNITY_BATCH})
  endif()
  # The precompiled header holds Qt Widgets: it serves a library compiled with Qt Widgets'
  # definitions, one that links Qt6::Widgets or a library that passes it on (the folders come
  # in dependency order, so those are known here).
  get_property(widgets GLOBAL PROPERTY WELMO_WIDGETS_LIBRARIES)
  list(APPEND widgets Qt6::Widgets)
  set(uses OFF)
  foreach(library IN LISTS ARG_PUBLIC_LIBS)
    if(library IN_LIST widgets)
      set(uses ON)
      set_property(GLOBAL APPEND PROPERTY WELMO_WIDGETS_LIBRARIES ${name})
      break()
    endif()
  endforeach()
  foreach(library IN LISTS ARG_PRIVATE_LIBS)
    if(library IN_LIST widgets)
      set(uses ON)
    endif()
  endforeach()
  set(optimized OFF)
  if(ARG_OPTIMIZED AND CMAKE_BUILD_TYPE STREQUAL "Debug")
    set(optimized ON)
    target_compile_options(${name} PRIVATE -O2)
  endif()
  if(WELMO_LIBRARY_PCH AND uses AND NOT optimized)
    welmo_library_pch()
    target_precompile_headers(${name} REUSE_FROM welmo_library_pch)
  endif()
  # Every library, for scripts/check-includes (target welmo_libraries).
  set_property(GLOBAL APPEND PROPERTY WELMO_LIBRARIES ${name})
endfunction()

# Headers of global helpers that tests include instead of defining their own under the same
# name: scripts/lib/same_names.py makes a test's own helper of such a name fail configuring.
set(WELMO_TEST_SHARED_HEADERS testsupport/SqlKratice.h)

include(${PROJECT_SOURCE_DIR}/testsupport/PravaModula.cmake)

# Sources per unity file of a test folder: a unity file parses the project headers its tests
# share once.
set(WELMO_TEST_UNITY_BATCH 8 CACHE STRING "Test sources per unity file (with WELMO_UNITY)")

# welmo_test(<name> SOURCES ... LIBS ... [DATABASE] [GUI] [SLOW] [TIMEOUT s])
# One suite, run by CTest as one test <name> in a process of its own. The suites of one
# folder share one test binary (welmo_tests_<folder>): each suite is a target <name> that only
# holds its settings (so a folder can still give it definitions, include folders or libraries
# of its own with target_compile_definitions(<name> ...) and the like), and at the end of the
# folder welmo_test_folder() compiles the sources of all its suites, unity-built, into the
# binary; its CTest test runs the folder's binary with WELMO_TEST_SOURCES naming the suite's
# sources, so only the suite's tests run. A suite whose sources another suite of the folder
# already uses gets a binary of its own. DATABASE suites get the throwaway test cluster (a
# fresh database per suite is made by testsupport).
function(welmo_test name)
  cmake_parse_arguments(ARG "DATABASE;GUI;SLOW" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  # moc runs only for a test that declares a QObject of its own: for the others it would
  # compile an empty file that still loads the precompiled header.
  set(moc OFF)
  set(relative "")
  foreach(source IN LISTS ARG_SOURCES)
    file(STRINGS ${source} declares REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE")
    if(declares)
      set(moc ON)
    endif()
    get_filename_component(path ${source} ABSOLUTE)
    file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR} ${path})
    list(APPEND relative ${path})
  endforeach()

  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(MAKE_C_IDENTIFIER "welmo_tests_${folder}" binary)
  string(REGEX REPLACE "_tests$" "" binary ${binary})
  get_directory_property(taken WELMO_TEST_SOURCES_TAKEN)
  set(shared ON)
  foreach(path IN LISTS relative)
    if(path IN_LIST taken)
      set(shared OFF)
    endif()
  endforeach()

  if(shared)
    # Never built itself: welmo_test_folder() builds its sources with its settings.
    add_library(${name} OBJECT EXCLUDE_FROM_ALL ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} welmo_testmain)
    set_target_properties(${name} PROPERTIES WELMO_MOC ${moc} AUTOMOC OFF)
    if(NOT TARGET ${binary})
      set(stub ${CMAKE_CURRENT_BINARY_DIR}/${binary}.cpp)
      file(CONFIGURE OUTPUT ${stub} CONTENT "// The suites are in the linked object libraries.\n")
      add_executable(${binary} ${stub})
      target_link_libraries(${binary} PRIVATE welmo_testmain)
      set_target_properties(${binary} PROPERTIES AUTOMOC OFF)
      # A deferred call reads its arguments when it runs: the binary's name goes in as text.
      cmake_language(EVAL CODE "cmake_language(DEFER CALL welmo_test_folder [[${binary}]])")
    endif()
    set_property(DIRECTORY APPEND PROPERTY WELMO_TEST_SUITES ${name})
    set_property(DIRECTORY APPEND PROPERTY WELMO_TEST_SOURCES_TAKEN ${relative})
  else()
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} welmo_testmain)
    set_target_properties(${name} PROPERTIES AUTOMOC ${moc})
    set(binary ${name})
  endif()
  target_compile_options(${name} PRIVATE ${WELMO_WARNINGS})
  if(WELMO_TEST_PCH)
    welmo_test_pch()
    target_precompile_headers(${name} REUSE_FROM welmo_test_pch)
  endif()
  add_test(NAME ${name} COMMAND ${binary})
  list(JOIN relative ":" sources)
  set(env "QT_QPA_PLATFORM=offscreen;WELMO_TEST_SUITE=${name};WELMO_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
  if(shared)
    list(APPEND env "WELMO_TEST_SOURCES=${sources}")
  endif()
  if(ARG_DATABASE)
    list(APPEND env "WELMO_TEST_PGHOST=${WELMO_TEST_CLUSTER_DIR}/socket"
         "WELMO_TEST_PGPORT=${WELMO_TEST_CLUSTER_PORT}")
    # The folders listed in testsupport/PravaModula.cmake hold the module rights.
    string(REGEX REPLACE "/tests$" "" owner_folder ${folder})
    if(owner_folder IN_LIST WELMO_TEST_FOLDERS_PRAVA_MODULA)
      list(APPEND env "WELMO_TEST_PRAVA_MODULA=1")
    endif()
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED welmo_pgcluster)
  endif()
  set(labels fast)
  if(ARG_SLOW)
    set(labels slow)
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 600)
  endif()
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" LABELS "${labels}" TIMEOUT ${ARG_TIMEOUT})
  list(FIND WELMO_TRAJANJA_TESTOVA ${name} at)
  if(at GREATER -1)
    math(EXPR at "${at} + 1")
    list(GET WELMO_TRAJANJA_TESTOVA ${at} seconds)
    set_tests_properties(${name} PROPERTIES COST ${seconds})
  endif()
endfunction()

# welmo_test_folder(<binary>): run at the end of a test folder's CMakeLists.txt. The sources of
# the folder's suites are compiled into the folder's binary, unity-built, by one object
# library per set of compile settings (suites given definitions, options or include folders
# of their own are compiled apart from the others); the binary links what all suites link.
function(welmo_test_folder binary)
  get_directory_property(suites WELMO_TEST_SUITES)
  set(settings "")
  set(libraries "")
  foreach(suite IN LISTS suites)
    set(own "settings")
    foreach(property IN ITEMS COMPILE_DEFINITIONS COMPILE_OPTIONS INCLUDE_DIRECTORIES)
      get_target_property(value ${suite} ${property})
      if(value)
        string(REPLACE ";" "," value "${value}")
        string(APPEND own " ${property}=${value}")
      endif()
    endforeach()
    list(FIND settings "${own}" group)
    if(group EQUAL -1)
      list(LENGTH settings group)
      list(APPEND settings "${own}")
    endif()
    set_property(DIRECTORY APPEND PROPERTY WELMO_TEST_GROUP_${group}_SUITES ${suite})
    get_target_property(linked ${suite} LINK_LIBRARIES)
    list(APPEND libraries ${linked})
  endforeach()
  list(REMOVE_DUPLICATES libraries)
  list(LENGTH settings groups)
  math(EXPR last "${groups} - 1")
  foreach(group RANGE ${last})
    get_directory_property(members WELMO_TEST_GROUP_${group}_SUITES)
    list(GET members 0 first)
    set(objects ${binary}_${group})
    set(moc OFF)
    set(sources "")
    foreach(suite IN LISTS members)
      get_target_property(own ${suite} SOURCES)
      list(APPEND sources ${own})
      # Every source of the binary for scripts/lib/same_names.py; "alone" when it stays out of
      # the unity files (SKIP_UNITY_BUILD_INCLUSION).
      foreach(source IN LISTS own)
        get_filename_component(path ${source} ABSOLUTE)
        file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR} ${path})
        get_source_file_property(alone ${source} SKIP_UNITY_BUILD_INCLUSION)
        if(alone)
          set(path "${path}\talone")
        endif()
        set_property(GLOBAL APPEND PROPERTY WELMO_SHARED_TEST_SOURCES "${binary}\t${path}")
      endforeach()
      get_target_property(declares ${suite} WELMO_MOC)
      if(declares)
        set(moc ON)
      endif()
    endforeach()
    add_library(${objects} OBJECT ${sources})
    target_link_libraries(${objects} PRIVATE ${libraries})
    foreach(property IN ITEMS COMPILE_DEFINITIONS COMPILE_OPTIONS INCLUDE_DIRECTORIES)
      get_target_property(value ${first} ${property})
      if(value)
        set_property(TARGET ${objects} PROPERTY ${property} "${value}")
      endif()
    endforeach()
    # moc reads only the folder's own sources: it need not wait for the libraries they use
    # (nor build them, when scripts/check-includes asks for the moc output alone).
    set_target_properties(${objects} PROPERTIES AUTOMOC ${moc} AUTOGEN_ORIGIN_DEPENDS OFF)
    if(WELMO_UNITY)
      set_target_properties(${objects} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${WELMO_TEST_UNITY_BATCH})
      # GCC takes the test sources a unity file includes for headers and warns that their
      # fixtures live in unnamed namespaces; each fixture is used by its own source alone.
      target_compile_options(${objects} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
    endif()
    if(WELMO_TEST_PCH)
      target_precompile_headers(${objects} REUSE_FROM welmo_test_pch)
    endif()
    target_link_libraries(${binary} PRIVATE ${objects})
    # For scripts/check-includes, which compiles each unity-built source on its own.
    set_property(GLOBAL APPEND PROPERTY WELMO_TEST_OBJECTS ${objects})
  endforeach()
  # The shared headers that a source of the binary includes, for scripts/lib/same_names.py.
  foreach(header IN LISTS WELMO_TEST_SHARED_HEADERS)
    foreach(suite IN LISTS suites)
      get_target_property(sources ${suite} SOURCES)
      foreach(source IN LISTS sources)
        file(STRINGS ${source} includes REGEX "#include \"${header}\"")
        if(includes)
          set_property(GLOBAL APPEND PROPERTY WELMO_SHARED_TEST_SOURCES "${binary}\t${header}\theader")
          break()
        endif()
      endforeach()
      if(includes)
        break()
      endif()
    endforeach()
  endforeach()
  target_link_libraries(${binary} PRIVATE ${libraries})
endfunction()

# welmo_bench(<name> SOURCES ... LIBS ...): a Google Benchmark binary, built with -DWELMO_BENCH=ON.
function(welmo_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT WELMO_BENCH)
    return()
  endif()
  find_package(benchmark REQUIRED)
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  # Every benchmark, for scripts/bench (target welmo_benchmarks).
  set_property(GLOBAL APPEND PROPERTY WELMO_BENCHMARKS ${name})
endfunction()

# welmo_tests_in_folder(<prefix> LIBS ...): every *Test.cpp of the calling folder becomes a
# suite of its own (<prefix>_<file name>), with the test cluster available. A file whose
# name ends in SlowTest.cpp is labelled slow.
function(welmo_tests_in_folder prefix)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*Test.cpp)
  foreach(file IN LISTS files)
    get_filename_component(stem ${file} NAME_WE)
    set(slow "")
    if(stem MATCHES "SlowTest$")
      set(slow SLOW)
    endif()
    welmo_test(${prefix}_${stem} SOURCES ${file} LIBS ${ARG_LIBS} DATABASE ${slow})
  endforeach()
endfunction()

# welmo_test_role(<role> <suite> ...): the suites play a program user other than the default
# one (testsupport's connMain and suiteParams connect as it). Roles: "tajne", a program user
# whose work needs the stored credentials of outside services (fiscalizing, e-mail, the web
# services, e-invoice intermediaries, card terminals), a member of welmo_tajne as well;
# "vlasnik", the database owner, the program's administrator (what the program offers "dbo" only).
function(welmo_test_role role)
  foreach(suite IN LISTS ARGN)
    set_property(TEST ${suite} APPEND PROPERTY ENVIRONMENT "WELMO_TEST_ULOGA=${role}")
  endforeach()
endfunction()

