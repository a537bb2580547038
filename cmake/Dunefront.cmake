# Build conventions shared by every target of the project.

# Game rules must be bit-exact across builds: no contraction into FMA, no fast-math anywhere.
add_compile_options(-Wall -Wextra -ffp-contract=off -fno-fast-math)
if(DF_WERROR)
  add_compile_options(-Werror)
endif()

if(SANITIZE)
  add_compile_options(-fsanitize=${SANITIZE} -fno-omit-frame-pointer)
  # The sanitizers' own advice: at -O0 the whole suite, whole matches included, runs several times
  # slower for no better report. GCC's maybe-uninitialized analysis misfires on instrumented
  # code at -O1; the plain build, warning at -O2, still covers it.
  add_compile_options($<$<CONFIG:Debug>:-O1>)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options($<$<CONFIG:Debug>:-Wno-maybe-uninitialized>)
  endif()
  add_link_options(-fsanitize=${SANITIZE})
  if(SANITIZE MATCHES "undefined")
    add_compile_options(-fno-sanitize-recover=undefined)
    # Outside GCC's "undefined" group: a float from outside data converted to a count or an
    # index must be caught too.
    include(CheckCXXSourceCompiles)
    set(CMAKE_REQUIRED_FLAGS "-fsanitize=float-cast-overflow")
    set(CMAKE_REQUIRED_LINK_OPTIONS "-fsanitize=float-cast-overflow")
    check_cxx_source_compiles("int main() { return 0; }" DF_HAS_FLOAT_CAST_OVERFLOW)
    unset(CMAKE_REQUIRED_FLAGS)
    unset(CMAKE_REQUIRED_LINK_OPTIONS)
    if(DF_HAS_FLOAT_CAST_OVERFLOW)
      add_compile_options(-fsanitize=float-cast-overflow -fno-sanitize-recover=float-cast-overflow)
      add_link_options(-fsanitize=float-cast-overflow)
    endif()
  endif()
endif()

if(FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "FUZZ needs clang: configure with CC=clang CXX=clang++")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# Every test program links the whole game statically: with the debug info inline, each carried its
# own copy of it and one build tree grew past 15 GB. Split DWARF keeps one copy per object file
# (.dwo beside the .o) and the programs carry only a skeleton; gdb and llvm-symbolizer follow it.
# The name index split DWARF adds would again be a full copy per program: clang leaves it out on
# request, GCC always writes it, so there gold folds it into a compact .gdb_index at link time
# (gold reads split units in DWARF 4, not yet in 5).
if(NOT DEFINED DF_SPLIT_DWARF)
  include(CheckCXXCompilerFlag)
  check_cxx_compiler_flag(-gsplit-dwarf DF_SPLIT_DWARF)
endif()
if(DF_SPLIT_DWARF)
  add_compile_options($<$<CONFIG:Debug,RelWithDebInfo>:-gsplit-dwarf>)
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    add_compile_options($<$<CONFIG:Debug,RelWithDebInfo>:-gno-pubnames>)
  else()
    include(CheckLinkerFlag)
    check_linker_flag(CXX "-fuse-ld=gold;-Wl,--gdb-index" DF_GOLD_GDB_INDEX)
    if(DF_GOLD_GDB_INDEX)
      add_compile_options($<$<CONFIG:Debug,RelWithDebInfo>:-gdwarf-4>)
      add_link_options(-fuse-ld=gold -Wl,--gdb-index)
    endif()
  endif()
endif()
# What debug data the programs still carry (line tables, address ranges) is written compressed:
# the test programs shrink by almost half, and a build tree's size is what fills a CI machine's
# disk. gdb and llvm-symbolizer read the sections as they are.
include(CheckLinkerFlag)
check_linker_flag(CXX "-Wl,--compress-debug-sections=zlib" DF_COMPRESS_DEBUG)
if(DF_COMPRESS_DEBUG)
  add_link_options($<$<CONFIG:Debug,RelWithDebInfo>:-Wl,--compress-debug-sections=zlib>)
endif()

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_C_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()

# Adds every direct subfolder of DIR that holds a CMakeLists.txt, so a new library, tool or
# benchmark needs no edit of a shared file.
function(df_add_subdirectories dir)
  file(GLOB children LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*)
  list(SORT children)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# Same, at any depth below DIR (tests are grouped in nested folders).
function(df_add_subdirectories_recursive dir)
  cmake_parse_arguments(ARG "" "" "EXCLUDE" ${ARGN})
  file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${dir}/*/CMakeLists.txt)
  foreach(ex IN LISTS ARG_EXCLUDE)
    list(FILTER lists EXCLUDE REGEX "^${dir}/${ex}/")
  endforeach()
  list(SORT lists)
  foreach(list_file IN LISTS lists)
    get_filename_component(child ${list_file} DIRECTORY)
    add_subdirectory(${child})
  endforeach()
endfunction()

set(DF_TEST_ENVIRONMENT
  "SDL_VIDEODRIVER=offscreen;ALSOFT_DRIVERS=null;DF_SOURCE_DIR=${PROJECT_SOURCE_DIR};DF_RES_DIR=${DF_RES_DIR}")

# df_add_gtest(<name> LIBS <targets...> [LABELS <labels...>])
# One GoogleTest executable from the *.cpp files of the calling folder.
function(df_add_gtest name)
  cmake_parse_arguments(ARG "" "" "LIBS;LABELS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    # A suite whose folder has no tests yet builds nothing instead of stopping the configure.
    message(STATUS "${name}: no test sources yet")
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} test_support test_support_main GTest::gmock GTest::gtest)
  target_compile_definitions(${name} PRIVATE DF_TEST_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}")
  # gtest_discover_tests splits list-valued properties, so the environment travels through the
  # emulator wrapper (it also applies to discovery) and the labels through the directory.
  set_property(TARGET ${name} PROPERTY CROSSCOMPILING_EMULATOR ${CMAKE_COMMAND} -E env ${DF_TEST_ENVIRONMENT})
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES TIMEOUT 300)
  set_property(DIRECTORY APPEND PROPERTY LABELS unit ${ARG_LABELS})
  if("threads" IN_LIST ARG_LABELS)
    set_property(GLOBAL APPEND PROPERTY DF_THREAD_TESTS ${name})
  endif()
endfunction()

# df_add_benchmark(<name> LIBS <targets...>): a Google Benchmark program from the calling folder,
# registered as a smoke test (label bench) so benchmarks keep building and running.
function(df_add_benchmark name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} test_support benchmark::benchmark bench_main)
  add_test(NAME ${name} COMMAND ${name} --benchmark_min_time=0.01)
  set_tests_properties(${name} PROPERTIES LABELS bench ENVIRONMENT "${DF_TEST_ENVIRONMENT}")
endfunction()

# df_add_fuzzer(<name> LIBS <targets...>): tests/fuzz/<name>.cpp defines LLVMFuzzerTestOneInput.
# With FUZZ it is a libFuzzer program; without, a corpus replayer that runs as a normal test,
# so every committed seed is checked in every build, sanitizers included.
function(df_add_fuzzer name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  set(corpus ${CMAKE_CURRENT_SOURCE_DIR}/corpus/${name})
  if(FUZZ)
    add_executable(fuzz_${name} ${CMAKE_CURRENT_SOURCE_DIR}/${name}.cpp)
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    target_link_libraries(fuzz_${name} PRIVATE ${ARG_LIBS})
    set_property(GLOBAL APPEND PROPERTY DF_FUZZERS fuzz_${name})
    # The committed seeds still run as a test: -runs=0 executes the corpus once and stops.
    add_test(NAME fuzz_corpus_${name} COMMAND fuzz_${name} -runs=0 ${corpus})
    set_tests_properties(fuzz_corpus_${name} PROPERTIES LABELS "unit;fuzz" ENVIRONMENT "${DF_TEST_ENVIRONMENT}")
  else()
    add_executable(fuzz_${name} ${CMAKE_CURRENT_SOURCE_DIR}/${name}.cpp ${PROJECT_SOURCE_DIR}/tests/fuzz/support/CorpusReplay.cpp)
    target_link_libraries(fuzz_${name} PRIVATE ${ARG_LIBS})
    add_test(NAME fuzz_corpus_${name} COMMAND fuzz_${name} ${corpus})
    set_tests_properties(fuzz_corpus_${name} PROPERTIES LABELS "unit;fuzz" ENVIRONMENT "${DF_TEST_ENVIRONMENT}")
  endif()
endfunction()

# df_add_resource_step(<name> OUTPUTS <files> COMMAND <cmd...> [DEPENDS <files/targets>]
#                      [WORKING_DIRECTORY dir] [COMMENT text])
# A content step whose outputs land in the resource tree; it runs only when its inputs change.
function(df_add_resource_step name)
  cmake_parse_arguments(ARG "" "WORKING_DIRECTORY;COMMENT" "OUTPUTS;COMMAND;DEPENDS" ${ARGN})
  if(NOT ARG_WORKING_DIRECTORY)
    set(ARG_WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  endif()
  if(NOT ARG_COMMENT)
    set(ARG_COMMENT "Content: ${name}")
  endif()
  add_custom_command(OUTPUT ${ARG_OUTPUTS}
    COMMAND ${ARG_COMMAND}
    DEPENDS ${ARG_DEPENDS}
    WORKING_DIRECTORY ${ARG_WORKING_DIRECTORY}
    COMMENT "${ARG_COMMENT}"
    VERBATIM)
  add_custom_target(res_${name} DEPENDS ${ARG_OUTPUTS})
  set_property(GLOBAL APPEND PROPERTY DF_RESOURCE_TARGETS res_${name})
endfunction()

function(df_finish_resources)
  get_property(steps GLOBAL PROPERTY DF_RESOURCE_TARGETS)
  add_custom_target(resources ALL)
  if(steps)
    add_dependencies(resources ${steps})
  endif()
  if(TARGET dunefront)
    add_dependencies(dunefront resources)
  endif()
  # The ThreadSanitizer run needs only the suites labelled threads, not the whole tree.
  get_property(thread_tests GLOBAL PROPERTY DF_THREAD_TESTS)
  add_custom_target(thread_tests)
  add_dependencies(thread_tests resources)
  if(thread_tests)
    add_dependencies(thread_tests ${thread_tests})
  endif()
  get_property(fuzzers GLOBAL PROPERTY DF_FUZZERS)
  add_custom_target(fuzzers)
  if(fuzzers)
    add_dependencies(fuzzers ${fuzzers})
  endif()
endfunction()

# df_glob_library(<name> <dir> [EXCLUDE <subdirs>]): a static library of every .cpp below DIR.
function(df_glob_sources out)
  cmake_parse_arguments(ARG "" "" "DIRS;EXCLUDE" ${ARGN})
  set(all)
  foreach(d IN LISTS ARG_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${d}/*.cpp ${d}/*.c)
    list(APPEND all ${found})
  endforeach()
  foreach(ex IN LISTS ARG_EXCLUDE)
    list(FILTER all EXCLUDE REGEX "^${ex}/")
  endforeach()
  list(SORT all)
  set(${out} ${all} PARENT_SCOPE)
endfunction()
