# Builds one probe (a file that includes HEADER, compiled as part of layer TARGET's include set)
# and checks the outcome: EXPECT "refused" wants the compiler to find no such header, "allowed"
# wants the build to succeed. The header must exist in the source tree, so a probe that names a
# moved file fails rather than passing for the wrong reason.
#   cmake -DBUILD_DIR=... -DSOURCE_DIR=... -DPROBE=... -DHEADER=... -DEXPECT=... -P include_probe.cmake
if(NOT EXISTS ${SOURCE_DIR}/${HEADER})
  message(FATAL_ERROR "${HEADER} is not in the source tree; the probe names a file that moved")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${PROBE}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(all "${out}${err}")
if(EXPECT STREQUAL "refused")
  if(status EQUAL 0)
    message(FATAL_ERROR "${PROBE}: ${HEADER} compiled, but its layer is not among the target's")
  endif()
  string(FIND "${all}" "${HEADER}: No such file or directory" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${PROBE} failed, but not for want of ${HEADER}:\n${all}")
  endif()
  message(STATUS "${PROBE}: refused, as it must be")
else()
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${PROBE}: ${HEADER} should compile in its layer:\n${all}")
  endif()
  message(STATUS "${PROBE}: compiled")
endif()
