# The kinds of thing that the build makes. Each folder's CMakeLists.txt names its own.

# The programs look for their files here from bin/. It is not share/triptych, the user's own folder
# under ~/.local/share, so that an install into ~/.local keeps the two apart.
set(SHIPPED_DIR ${PROJECT_BINARY_DIR}/share/triptych-shipped)
set(GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)
file(MAKE_DIRECTORY ${SHIPPED_DIR} ${GENERATED_DIR})
install(DIRECTORY ${SHIPPED_DIR} DESTINATION share)

add_custom_target(shipped ALL)

# triptych_library(name dependency...): all the sources of this folder but main.cpp.
function(triptych_library name)
  file(GLOB sources CONFIGURE_DEPENDS *.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# triptych_program(name library): this folder's main.cpp, as bin/name.
function(triptych_program name library)
  add_executable(${name} main.cpp)
  target_link_libraries(${name} PRIVATE ${library})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
  add_dependencies(${name} shipped)
  install(TARGETS ${name} DESTINATION bin)
endfunction()

# triptych_tool(name SOURCES source... LINK library...): a build-time program, as tools/name.
function(triptych_tool name)
  cmake_parse_arguments(tool "" "" "SOURCES;LINK" ${ARGN})
  add_executable(${name} ${tool_SOURCES})
  target_link_libraries(${name} PRIVATE fmt::fmt ${tool_LINK})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tools)
endfunction()

# triptych_ship(file COMMAND tool argument... DEPENDS source...): a shipped file. The command runs
# in this folder and gets the path to write as its last argument.
function(triptych_ship file)
  cmake_parse_arguments(ship "" "" "COMMAND;DEPENDS" ${ARGN})
  add_custom_command(OUTPUT ${SHIPPED_DIR}/${file}
    COMMAND ${ship_COMMAND} ${SHIPPED_DIR}/${file}
    DEPENDS ${ship_DEPENDS}
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
    VERBATIM)
  add_custom_target(ship_${file} DEPENDS ${SHIPPED_DIR}/${file})
  add_dependencies(shipped ship_${file})
endfunction()

# triptych_generate(library file COMMAND tool argument... DEPENDS source...): a C++ source that is
# compiled into the library. The command runs as that of triptych_ship does.
function(triptych_generate library file)
  cmake_parse_arguments(generate "" "" "COMMAND;DEPENDS" ${ARGN})
  add_custom_command(OUTPUT ${GENERATED_DIR}/${file}
    COMMAND ${generate_COMMAND} ${GENERATED_DIR}/${file}
    DEPENDS ${generate_DEPENDS}
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
    VERBATIM)
  target_sources(${library} PRIVATE ${GENERATED_DIR}/${file})
endfunction()

# triptych_tests(folder library...): all the sources of tests/folder, as one test program whose
# CTest names begin with the folder's last name.
function(triptych_tests folder)
  get_filename_component(name ${folder} NAME)
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  add_executable(${name}_tests ${sources})
  target_link_libraries(${name}_tests PRIVATE ${ARGN} support GTest::gmock_main)
  add_dependencies(${name}_tests shipped)
  gtest_discover_tests(${name}_tests TEST_PREFIX ${name}. NO_PRETTY_VALUES
    DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()

# triptych_benchmark(name library...): benchmarks/name_benchmark.cpp, as a program of its own.
function(triptych_benchmark name)
  add_executable(${name}_benchmark ${name}_benchmark.cpp)
  target_link_libraries(${name}_benchmark PRIVATE ${ARGN} support benchmark::benchmark_main)
  add_dependencies(${name}_benchmark shipped)
endfunction()
