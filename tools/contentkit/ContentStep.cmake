# df_content_step(<name> OUTPUTS <paths inside the resource tree> COMMAND <cmd...> [DEPENDS <files/targets>])
# Runs a content tool into the resource tree through df_add_resource_step. In COMMAND, @RES@ stands for
# the root of the resource tree and @REPORT@ for a folder of build notes (placeholder lists) outside it.
# Every step is also written to a CMake script that rebuilds the whole content into any folder: the
# reproducibility test runs it twice and compares the results.
include_guard(GLOBAL)

set(DF_CONTENT_REPORT_DIR ${CMAKE_BINARY_DIR}/content-report CACHE INTERNAL "Placeholder lists of the content tools")
set(DF_CONTENT_SCRIPT ${CMAKE_BINARY_DIR}/content-steps.cmake CACHE INTERNAL "Every content step, as a script")

set(DF_CONTENT_SANITIZER_ENV
  "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/lsan.supp"
  "TSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/tsan.supp"
  CACHE INTERNAL "Sanitizer settings for content tools run inside the build")

function(df_content_step name)
  cmake_parse_arguments(ARG "" "" "OUTPUTS;COMMAND;DEPENDS" ${ARGN})
  # Sanitized tools run inside the build. What the system libraries under librsvg do (fontconfig's leak
  # at exit, its set-up thread) must not fail a step; a fault of our own still does.
  set(env)
  if(SANITIZE)
    set(env ${CMAKE_COMMAND} -E env ${DF_CONTENT_SANITIZER_ENV})
  endif()
  set(outputs)
  foreach(out IN LISTS ARG_OUTPUTS)
    list(APPEND outputs ${DF_RES_DIR}/${out})
  endforeach()
  set(command)
  set(script_args)
  foreach(arg IN LISTS ARG_COMMAND)
    string(REPLACE "@RES@" "${DF_RES_DIR}" real "${arg}")
    string(REPLACE "@REPORT@" "${DF_CONTENT_REPORT_DIR}" real "${real}")
    list(APPEND command "${real}")
    string(REPLACE "@RES@" "\${OUT}" scripted "${arg}")
    string(REPLACE "@REPORT@" "\${OUT}-report" scripted "${scripted}")
    string(APPEND script_args " \"${scripted}\"")
  endforeach()
  df_add_resource_step(${name} OUTPUTS ${outputs} COMMAND ${env} ${command} DEPENDS ${ARG_DEPENDS})
  set_property(GLOBAL APPEND_STRING PROPERTY DF_CONTENT_STEPS "  COMMAND${script_args}\n")
  set_property(GLOBAL APPEND PROPERTY DF_CONTENT_STEP_NAMES ${name})
  set_property(GLOBAL APPEND PROPERTY DF_CONTENT_OUTPUTS ${ARG_OUTPUTS})
  get_property(scheduled GLOBAL PROPERTY DF_CONTENT_SCRIPT_SCHEDULED)
  if(NOT scheduled)
    set_property(GLOBAL PROPERTY DF_CONTENT_SCRIPT_SCHEDULED ON)
    cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL df_write_content_script)
  endif()
endfunction()

# Writes the script once every folder has declared its steps; generator expressions (tool paths) are
# expanded by file(GENERATE). The steps are independent, so the script hands them all to one
# execute_process: its COMMANDs run at the same time (as a pipeline whose pipes nobody uses), which
# keeps a full rebuild as quick as the parallel build. The list of declared outputs lets the test check
# that each one was made.
function(df_write_content_script)
  get_property(commands GLOBAL PROPERTY DF_CONTENT_STEPS)
  get_property(names GLOBAL PROPERTY DF_CONTENT_STEP_NAMES)
  set(steps "execute_process(\n${commands}  RESULTS_VARIABLE results)\n")
  string(APPEND steps "set(names ${names})\n")
  string(APPEND steps "foreach(name result IN ZIP_LISTS names results)\n")
  string(APPEND steps "  if(NOT result STREQUAL \"0\")\n")
  string(APPEND steps "    message(FATAL_ERROR \"content step \${name} failed: \${result}\")\n")
  string(APPEND steps "  endif()\nendforeach()\n")
  get_property(outputs GLOBAL PROPERTY DF_CONTENT_OUTPUTS)
  list(SORT outputs)
  string(REPLACE ";" "\n" output_lines "${outputs}")
  file(GENERATE OUTPUT ${DF_CONTENT_SCRIPT} CONTENT "${steps}")
  file(GENERATE OUTPUT ${DF_CONTENT_SCRIPT}.outputs CONTENT "${output_lines}\n")
endfunction()
