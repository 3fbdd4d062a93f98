include(TessaloomBuildSettings)

# tessaloom_add_host_executable(<name> [<build setting overrides>...])
#
# The host executable with its own compiled-in build settings; the overrides are those of
# tessaloom_add_build_settings (SERVICE_ORIGIN, UPDATER_ENDPOINTS, ...).
function(tessaloom_add_host_executable name)
  tessaloom_add_build_settings(${name}_settings ${ARGN})
  add_executable(${name} ${PROJECT_SOURCE_DIR}/src/main.cpp)
  target_link_libraries(${name} PRIVATE
    ${name}_settings
    tessaloom_acl
    tessaloom_app
    tessaloom_app_scheme
    tessaloom_packaged_assets
    tessaloom_platform_gtk)
endfunction()
