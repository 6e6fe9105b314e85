# The few kinds of target that the project has. A folder is a target, named after its path.

add_library(qvr_options INTERFACE)
target_include_directories(qvr_options INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_options(qvr_options INTERFACE
  -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers
  # Sources are UTF-8, program text is Windows-1252.
  $<$<CXX_COMPILER_ID:GNU>:-fexec-charset=CP1252>)

if(WIN32)
  enable_language(RC)
  target_compile_definitions(qvr_options INTERFACE WIN32_LEAN_AND_MEAN NOMINMAX=1)
  target_link_options(qvr_options INTERFACE -static -s -Wl,--gc-sections,--no-insert-timestamp)
  add_custom_target(product)
  add_custom_target(standins)
  add_custom_target(benchmarks)
  install(DIRECTORY DESTINATION TMP COMPONENT product)
endif()

# Sets `name` to the current folder's path with underscores, and `sources` to its source files.
macro(qvr_read_folder)
  file(RELATIVE_PATH name ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" name ${name})
  file(GLOB sources CONFIGURE_DEPENDS *.cpp)
endmacro()

# Adds every folder below the current one that has a CMakeLists.txt.
function(qvr_add_subfolders)
  file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
  foreach(list ${lists})
    cmake_path(GET list PARENT_PATH folder)
    add_subdirectory(${folder})
  endforeach()
endfunction()

# qvr_add_library(<library it builds on>...): the current folder as a library.
function(qvr_add_library)
  qvr_read_folder()
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC qvr_options ${ARGN})
endfunction()

# qvr_add_dll(<name> SOURCES <file>... EXPORTS <name>... [LIBRARIES <target>...]
#             [DESCRIPTION <text>] [PRODUCT <folder> | STANDIN <folder>])
# A DLL with exactly these exports. The folder is its place under C:\QVR; a test double has none.
function(qvr_add_dll name)
  cmake_parse_arguments(PARSE_ARGV 1 dll "" "DESCRIPTION;PRODUCT;STANDIN" "SOURCES;EXPORTS;LIBRARIES")
  list(JOIN dll_EXPORTS "\n" export_lines)
  file(CONFIGURE OUTPUT ${name}.def CONTENT "EXPORTS\n@export_lines@\n")
  configure_file(${PROJECT_SOURCE_DIR}/cmake/version.rc.in ${name}.rc)
  add_library(${name} MODULE ${dll_SOURCES} ${PROJECT_SOURCE_DIR}/plugins/dll_main.cpp
    ${CMAKE_CURRENT_BINARY_DIR}/${name}.def ${CMAKE_CURRENT_BINARY_DIR}/${name}.rc)
  set_target_properties(${name} PROPERTIES
    PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
  target_link_libraries(${name} PRIVATE win32 ${dll_LIBRARIES})

  if(dll_PRODUCT)
    add_dependencies(product ${name})
    install(TARGETS ${name} DESTINATION ${dll_PRODUCT} COMPONENT product)
    add_test(NAME shape_of_${name} COMMAND ${CMAKE_COMMAND}
      -DOBJDUMP=${CMAKE_OBJDUMP} -DDLL=$<TARGET_FILE:${name}> "-DEXPORTS=${dll_EXPORTS}"
      -P ${PROJECT_SOURCE_DIR}/cmake/check_dll.cmake)
  elseif(dll_STANDIN)
    add_dependencies(standins ${name})
    install(TARGETS ${name} DESTINATION ${dll_STANDIN} COMPONENT standins)
  endif()
endfunction()

# qvr_add_tests(LIBRARIES <target>... [DLLS <target>...])
# The current folder's *_test.cpp as one program: tests/ui gives test_ui. It runs on Linux and under
# Wine. Files named *dll_test.cpp call the DLLs, and so are part of the Windows program only.
function(qvr_add_tests)
  cmake_parse_arguments(PARSE_ARGV 0 tests "" "" "LIBRARIES;DLLS")
  qvr_read_folder()
  string(REGEX REPLACE "^tests" "test" name ${name})
  list(FILTER sources INCLUDE REGEX "_test\\.cpp$")
  if(NOT WIN32)
    list(FILTER sources EXCLUDE REGEX "dll_test\\.cpp$")
  endif()
  add_executable(${name} ${sources})
  target_compile_options(${name} PRIVATE -O0)
  target_link_libraries(${name} PRIVATE ${tests_LIBRARIES} tests_support gtest_main)
  if(WIN32 AND tests_DLLS)
    add_dependencies(${name} ${tests_DLLS})
  endif()
  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
endfunction()

# qvr_add_benchmark(<name> SOURCES <file>... [LIBRARIES <target>...] [DLLS <target>...])
# A Windows program that `./dev bench` runs.
function(qvr_add_benchmark name)
  cmake_parse_arguments(PARSE_ARGV 1 bench "" "" "SOURCES;LIBRARIES;DLLS")
  if(WIN32)
    add_executable(bench_${name} ${bench_SOURCES})
    target_link_libraries(bench_${name} PRIVATE ${bench_LIBRARIES} tests_support)
    add_dependencies(benchmarks bench_${name} ${bench_DLLS})
  endif()
endfunction()
