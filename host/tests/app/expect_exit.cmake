# cmake -DPROGRAM=<exe> -DEXPECTED_STATUS=<n> -DEXPECTED_STDERR=<line> [-DNO_DISPLAY=ON]
#       -P expect_exit.cmake
#
# Runs a host executable and requires its exit status and its standard error, byte for byte
# (one line). It gets a display of its own (xvfb-run) when there is none, unless NO_DISPLAY
# asks for a run without any.
set(command "${PROGRAM}")
if(NO_DISPLAY)
  set(command env -u DISPLAY -u WAYLAND_DISPLAY "${PROGRAM}")
elseif("$ENV{DISPLAY}" STREQUAL "")
  set(command xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" "${PROGRAM}")
endif()

execute_process(
  COMMAND ${command}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  TIMEOUT 120)

set(failed FALSE)
if(NOT status STREQUAL "${EXPECTED_STATUS}")
  message(SEND_ERROR "exit status: expected ${EXPECTED_STATUS}, got ${status}")
  set(failed TRUE)
endif()
if(NOT err STREQUAL "${EXPECTED_STDERR}\n")
  message(SEND_ERROR "standard error: expected one line\n  ${EXPECTED_STDERR}\ngot\n${err}")
  set(failed TRUE)
endif()
if(NOT failed)
  message(STATUS "exit ${status}: ${EXPECTED_STDERR}")
endif()
