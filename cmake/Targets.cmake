# How every library, program and test of the project is declared. Sources are found by folder.

include(GoogleTest)

set(VELTARO_SANITIZERS "" CACHE STRING "Comma-separated sanitizers to build with")
option(VELTARO_FUZZ "Declare the fuzz targets as well, which only clang can build" OFF)
set(CMAKE_AUTOGEN_ORIGIN_DEPENDS OFF)
# The moc of Qt 6.4 cannot read the C++20 standard headers, and needs nothing from them.
list(FILTER CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES EXCLUDE REGEX "/c\\+\\+/")

add_library(veltaro_options INTERFACE)
target_include_directories(veltaro_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
# No contraction: a drawing must get the same score on every processor.
target_compile_options(veltaro_options INTERFACE -Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off)
if(CMAKE_CXX_COMPILER_ID STREQUAL Clang)
    # The typeid of an object reached through a call is asked for its dynamic type on purpose.
    target_compile_options(veltaro_options INTERFACE -Wno-potentially-evaluated-expression)
endif()
target_compile_definitions(veltaro_options INTERFACE QT_NO_KEYWORDS)
target_link_libraries(veltaro_options INTERFACE Qt6::Core Qt6::Gui Qt6::Network Qt6::Qml Qt6::Quick Qt6::Svg)
target_link_options(veltaro_options INTERFACE -fuse-ld=mold LINKER:--as-needed)
if(VELTARO_SANITIZERS)
    target_compile_options(veltaro_options INTERFACE
        -fsanitize=${VELTARO_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(veltaro_options INTERFACE -fsanitize=${VELTARO_SANITIZERS})
endif()

set(VELTARO_COMMON_HEADERS <algorithm> <chrono> <coroutine> <functional> <map> <memory> <mutex> <optional> <variant>
    <vector> <QColor> <QDateTime> <QImage> <QObject> <QQuickItem> <QString> <QStringList> <QUrl> <QVariant>)
add_library(veltaro_pch OBJECT ${CMAKE_CURRENT_LIST_DIR}/Precompiled.cpp)
target_link_libraries(veltaro_pch PRIVATE veltaro_options)
target_precompile_headers(veltaro_pch PRIVATE ${VELTARO_COMMON_HEADERS})
add_library(veltaro_test_pch OBJECT ${CMAKE_CURRENT_LIST_DIR}/Precompiled.cpp)
target_link_libraries(veltaro_test_pch PRIVATE veltaro_options GTest::gmock)
target_precompile_headers(veltaro_test_pch PRIVATE ${VELTARO_COMMON_HEADERS} <gmock/gmock.h> <gtest/gtest.h>)

# Adds the folders named in floors.txt below `root`, lowest first.
function(veltaro_add_floors root)
    file(STRINGS ${PROJECT_SOURCE_DIR}/cmake/floors.txt floors)
    foreach(floor IN LISTS floors)
        file(GLOB found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${root}/${floor}/CMakeLists.txt)
        if(found)
            add_subdirectory(${root}/${floor})
        endif()
    endforeach()
endfunction()

# The given SOURCES, or else everything below the current folder except a program's main.cpp.
function(_veltaro_sources result)
    set(sources ${ARGN})
    if(NOT sources)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
        list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    endif()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# veltaro_add_library(name [QML_MODULE uri [QML_DEPENDS uri...]] [SOURCES ...] [PUBLIC libs...] [PRIVATE libs...])
# With QML_MODULE, the library's QML_ELEMENT classes can be imported by templates under that name.
function(veltaro_add_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" QML_MODULE "SOURCES;PUBLIC;PRIVATE;QML_DEPENDS")
    _veltaro_sources(sources ${arg_SOURCES})
    add_library(${name} STATIC ${sources})
    set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
    target_link_libraries(${name} PUBLIC veltaro_options ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    target_precompile_headers(${name} REUSE_FROM veltaro_pch)
    if(arg_QML_MODULE)
        set_target_properties(${name} PROPERTIES AUTOMOC ON)
        # CMake's moc step watches only the headers that it knows, and would overlook a new one.
        if(NOT sources STREQUAL "${${name}_MOC_SOURCES}")
            file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp)
            set(${name}_MOC_SOURCES "${sources}" CACHE INTERNAL "")
        endif()
        string(REPLACE "." "/" module_path ${arg_QML_MODULE})
        qt_add_qml_module(${name} URI ${arg_QML_MODULE} VERSION 1.0 NO_PLUGIN NO_LINT RESOURCE_PREFIX /modules
            OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml/${module_path} DEPENDENCIES QtQuick ${arg_QML_DEPENDS})
        add_custom_command(TARGET ${name} POST_BUILD VERBATIM COMMAND ${CMAKE_COMMAND} -DURI=${arg_QML_MODULE}
            -DREGISTRAR=$<TARGET_FILE:Qt6::qmltyperegistrar> -DFOREIGN_LIST=qmltypes/${name}_foreign_types.txt
            -DMETATYPES=$<TARGET_PROPERTY:${name},INTERFACE_QT_META_TYPES_BUILD_FILE>
            -DOUTPUT=${PROJECT_BINARY_DIR}/qml/${module_path}/${name}.qmltypes
            -P ${PROJECT_SOURCE_DIR}/cmake/DescribeQmlTypes.cmake)
        # Qt's generated registration includes headers by their bare names.
        list(TRANSFORM sources REPLACE "/[^/]*$" "" OUTPUT_VARIABLE folders)
        list(REMOVE_DUPLICATES folders)
        target_include_directories(${name} PRIVATE ${folders})
        # Nothing refers to that registration, so the linker must be told to keep it.
        string(REPLACE "." "_" symbol "qml_register_types_${arg_QML_MODULE}")
        string(LENGTH ${symbol} length)
        target_link_options(${name} INTERFACE LINKER:--undefined=_Z${length}${symbol}v)
    endif()
endfunction()

# veltaro_add_program(name SOURCES ... LIBRARIES ...)
function(veltaro_add_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
    add_executable(${name} ${arg_SOURCES})
    if(VELTARO_SANITIZERS)
        target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/KeepLibrariesLoaded.cpp)
    endif()
    target_link_libraries(${name} PRIVATE veltaro_options ${arg_LIBRARIES})
    target_precompile_headers(${name} REUSE_FROM veltaro_pch)
endfunction()

# veltaro_add_test_library(name [SOURCES ...] LIBRARIES ...): fixtures that several test programs share.
function(veltaro_add_test_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
    _veltaro_sources(sources ${arg_SOURCES})
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name} PUBLIC veltaro_options GTest::gmock ${arg_LIBRARIES})
    target_precompile_headers(${name} REUSE_FROM veltaro_test_pch)
endfunction()

# veltaro_add_tests(name [SOURCES ...] LIBRARIES ...): CTest runs each test in a process of its own.
function(veltaro_add_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
    _veltaro_sources(sources ${arg_SOURCES})
    add_executable(${name} ${sources})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin/tests)
    target_link_libraries(${name} PRIVATE veltaro_test_support veltaro_assets ${arg_LIBRARIES})
    target_precompile_headers(${name} REUSE_FROM veltaro_test_pch)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES LABELS ${name})
endfunction()

# veltaro_add_benchmark(name SOURCES ... LIBRARIES ...): scripts/bench runs everything in bin/benchmarks.
function(veltaro_add_benchmark name)
    veltaro_add_program(${ARGV})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin/benchmarks)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/benchmarks)
    target_link_libraries(${name} PRIVATE benchmark::benchmark veltaro_assets)
endfunction()

# Adds every direct subfolder that has a CMakeLists.txt.
function(veltaro_add_subfolders)
    file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()
