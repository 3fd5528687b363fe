# SPDX-License-Identifier: MIT
# The Debian package: cpack -G DEB in a build configured with the prefix /usr and Debian's build
# flags (the package preset), so that the paths the program, the wrapper and the manual page
# name are those the package installs.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME rollwick)
set(CPACK_PACKAGE_VENDOR "The Rollwick developers")
set(CPACK_PACKAGE_CONTACT ${ROLLWICK_MAINTAINER})
set(CPACK_PACKAGE_HOMEPAGE_URL ${ROLLWICK_HOMEPAGE})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "dice simulator that charts the distribution of the sums")
# Lines under 80 characters, as Debian's tools show them.
set(CPACK_PACKAGE_DESCRIPTION
  "Rollwick throws dice and shows how the sums of the throws are distributed.
Pick one to ten dice, load the die with a weight per face, relabel its faces,
throw once with an animation, keep rolling, or go flat out in bursts of 10,000
throws, and watch a bar chart of the sums with their mean, median, mode,
variance and standard deviation.")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# cpack adds maintainer scripts that run ldconfig for any shared object under /usr/lib, the
# convergence window's private module in /usr/lib/rollwick among them, and has no setting to
# leave them out. ldconfig never looks in that folder, so the calls do nothing, and the package
# tells lintian so.
install(FILES lintian-overrides RENAME rollwick
  DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides)
# The window's font stands in for the one the layout was drawn for; without it Qt falls back to
# another sans-serif family.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-liberation)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# cpack stamps every file in the package with SOURCE_DATE_EPOCH, so that two builds give the same
# package. Unless the packager has set it, it is the release date.
set(ROLLWICK_CPACK_SETTINGS ${CMAKE_CURRENT_BINARY_DIR}/cpack_settings.cmake)
file(CONFIGURE OUTPUT ${ROLLWICK_CPACK_SETTINGS} CONTENT [[
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(ENV{SOURCE_DATE_EPOCH} @ROLLWICK_RELEASE_EPOCH@)
endif()
]] @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${ROLLWICK_CPACK_SETTINGS})

include(CPack)
