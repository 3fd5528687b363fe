# SPDX-License-Identifier: MIT
# The Debian package: cpack -G DEB in a build configured with the prefix /usr (the package
# preset), so that the desktop entry's Path= and the folder the program names are those the
# package installs.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME rollwick)
set(CPACK_PACKAGE_VENDOR "The Rollwick developers")
set(CPACK_PACKAGE_CONTACT "The Rollwick developers <maintainers@rollwick.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL ${ROLLWICK_HOMEPAGE})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "dice simulator that charts the distribution of the sums")
set(CPACK_PACKAGE_DESCRIPTION
  "Rollwick throws dice and shows how the sums of the throws are distributed. Pick one to ten
dice, load the die with a weight per face, relabel its faces, throw once with an animation,
keep rolling, or go flat out in bursts of 10,000 throws, and watch a bar chart of the sums
with their mean, median, mode, variance and standard deviation.")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window's font stands in for the one the layout was drawn for; without it Qt falls back to
# another sans-serif family.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-liberation)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
