# Where the web client's production build comes from. By default it is the
# repository's dist/, built with "npm run build" when index.html is missing.
get_filename_component(_tessaloom_repo_dir ${CMAKE_CURRENT_LIST_DIR}/../../.. ABSOLUTE)
set(_tessaloom_default_dist ${_tessaloom_repo_dir}/dist)
set(TESSALOOM_CLIENT_DIST ${_tessaloom_default_dist} CACHE PATH
    "The web client's production build directory, packaged into the host")

function(tessaloom_require_client_build)
  get_filename_component(dist ${TESSALOOM_CLIENT_DIST} ABSOLUTE)
  set(index ${dist}/index.html)
  if(EXISTS ${index})
    return()
  endif()
  if(NOT dist STREQUAL _tessaloom_default_dist)
    message(FATAL_ERROR
      "TESSALOOM_CLIENT_DIST is ${TESSALOOM_CLIENT_DIST}, which holds no index.html. "
      "Point it at the web client's production build directory.")
  endif()

  find_program(TESSALOOM_NPM npm)
  if(NOT TESSALOOM_NPM)
    message(FATAL_ERROR
      "The host packages the web client, but ${index} is missing and npm was not found "
      "to build it. Install Node.js and run \"npm run build\" in ${_tessaloom_repo_dir}.")
  endif()

  # Two configures at once must not both write dist/.
  file(MAKE_DIRECTORY ${_tessaloom_repo_dir}/build)
  file(LOCK ${_tessaloom_repo_dir}/build/client-build.lock GUARD FUNCTION TIMEOUT 1800)
  if(EXISTS ${index})
    return()
  endif()

  message(STATUS "Building the web client for the packaged copy (npm run build)")
  execute_process(
    COMMAND ${TESSALOOM_NPM} run build
    WORKING_DIRECTORY ${_tessaloom_repo_dir}
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0 OR NOT EXISTS ${index})
    message(FATAL_ERROR
      "The host packages the web client's production build, but ${index} is missing and "
      "\"npm run build\" in ${_tessaloom_repo_dir} did not produce it (${result}). "
      "Fix the web client build, or configure with -DTESSALOOM_CLIENT_DIST=<dir> "
      "pointing at an existing build.")
  endif()
endfunction()
