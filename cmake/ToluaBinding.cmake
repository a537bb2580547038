# df_tolua_binding(<target> <pkg file> [NAME <module name>] [DEPENDS <files...>])
# Generates a Lua binding from a tolua++ package file at build time and compiles it into
# <target>. Include "<name>_bind.h" for tolua_<name>_open(lua_State*). The generator runs in
# the package's folder, so `$#include` and `$pfile` lines resolve beside it; list the files
# they name under DEPENDS so that edits regenerate the binding.
find_program(DF_AWK_EXECUTABLE NAMES awk mawk gawk REQUIRED)

function(df_tolua_binding target pkg)
  cmake_parse_arguments(ARG "" "NAME" "DEPENDS" ${ARGN})
  set(self_check ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/ToluaSelfCheck.awk)
  get_filename_component(pkg_path ${pkg} ABSOLUTE)
  get_filename_component(pkg_dir ${pkg_path} DIRECTORY)
  if(ARG_NAME)
    set(name ${ARG_NAME})
  else()
    get_filename_component(name ${pkg_path} NAME_WE)
  endif()
  set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/tolua_${target})
  set(raw_cpp ${out_dir}/${name}_generated.cpp)
  set(out_cpp ${out_dir}/${name}_bind.cpp)
  set(decl_h ${out_dir}/${name}_bind_decl.h)
  # The generated header declares the open function without including tolua++ itself.
  file(WRITE ${out_dir}/${name}_bind.h
    "#pragma once\n\n#include <tolua++.h>\n\n#include \"${name}_bind_decl.h\"\n")
  add_custom_command(
    OUTPUT ${out_cpp} ${decl_h}
    COMMAND ${TOLUAPP_EXECUTABLE} -n ${name} -o ${raw_cpp} -H ${decl_h} ${pkg_path}
    COMMAND ${DF_AWK_EXECUTABLE} -v out=${out_cpp} -f ${self_check} ${raw_cpp}
    DEPENDS ${pkg_path} ${ARG_DEPENDS} ${self_check}
    BYPRODUCTS ${raw_cpp}
    WORKING_DIRECTORY ${pkg_dir}
    COMMENT "tolua++ ${name} from ${pkg}"
    VERBATIM)
  target_sources(${target} PRIVATE ${out_cpp})
  target_include_directories(${target} PRIVATE ${out_dir} ${pkg_dir})
  target_link_libraries(${target} PRIVATE toluapp::toluapp)
endfunction()
