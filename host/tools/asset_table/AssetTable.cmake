# tessaloom_add_asset_table(<target> NAME <name> DIR <dir>)
#
# Adds the static library <target> defining tessaloom::assets::<name>_assets()
# and <name>_script_hashes() over the files below <dir>. The table is rebuilt
# when a file changes, and the file list is re-read at build time
# (CONFIGURE_DEPENDS) so added or removed files are picked up too.
function(tessaloom_add_asset_table target)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "NAME;DIR" "")
  if(NOT ARG_NAME OR NOT ARG_DIR)
    message(FATAL_ERROR "tessaloom_add_asset_table: NAME and DIR are required")
  endif()
  file(GLOB_RECURSE files CONFIGURE_DEPENDS LIST_DIRECTORIES false "${ARG_DIR}/*")
  # A removed file leaves no newer dependency behind, so the list itself is one;
  # file(CONFIGURE) rewrites it only when it changes.
  set(file_list ${CMAKE_CURRENT_BINARY_DIR}/${ARG_NAME}_asset_files.txt)
  string(REPLACE ";" "\n" listing "${files}")
  file(CONFIGURE OUTPUT ${file_list} CONTENT "${listing}\n" @ONLY)
  set(source ${CMAKE_CURRENT_BINARY_DIR}/${ARG_NAME}_asset_table.cc)
  add_custom_command(
    OUTPUT ${source}
    COMMAND asset_table --dir ${ARG_DIR} --out ${source} --name ${ARG_NAME}
            --quality ${TESSALOOM_ASSET_BROTLI_QUALITY}
    DEPENDS asset_table ${files} ${file_list}
    COMMENT "Packing ${ARG_DIR} into the ${ARG_NAME} asset table"
    VERBATIM)
  add_library(${target} STATIC ${source})
  target_link_libraries(${target} PUBLIC tessaloom_assets)
endfunction()
