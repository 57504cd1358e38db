# Read by cpack (CPACK_PROJECT_CONFIG_FILE): the Depends field from dpkg-shlibdeps run on the
# built programs and extension, plus the plugins Qt loads at run time.
if(CPACK_GENERATOR STREQUAL "DEB")
  file(MAKE_DIRECTORY "${KESTROVA_SHLIBDEPS_DIR}/debian")
  # dpkg-shlibdeps wants a source package around it; an empty control file is enough.
  file(WRITE "${KESTROVA_SHLIBDEPS_DIR}/debian/control" "")
  set(arguments)
  foreach(file IN LISTS KESTROVA_SHLIBDEPS_FILES)
    list(APPEND arguments "-e${file}")
  endforeach()
  execute_process(COMMAND dpkg-shlibdeps -O --ignore-missing-info ${arguments}
    WORKING_DIRECTORY "${KESTROVA_SHLIBDEPS_DIR}"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(NOT result EQUAL 0 OR NOT output MATCHES "shlibs:Depends=([^\n]*)")
    message(FATAL_ERROR "dpkg-shlibdeps failed (${result}): ${errors}")
  endif()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CMAKE_MATCH_1}, ${KESTROVA_PLUGIN_DEPENDS}")
endif()
