# The Debian package that `cpack` makes from the install rules.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME endungslehrer)
# The project has no mail address of its own; Debian's control file wants
# one, so it names a domain that is reserved for names that lead nowhere.
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The EndungsLehrer project <nobody@endungslehrer.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "drill of the endings of German determiners and adjectives")
set(CPACK_PACKAGE_DESCRIPTION "\
A full-screen terminal drill for English-speaking learners of German:\n\
random phrases such as mit ___ gut__ Mann are completed letter by\n\
letter, and a run of twenty is graded. Menus choose the cases, article\n\
types and genders drilled; a dictionary, charts and a manual help.")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# The dependencies are those of the built program, found by dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
# What the install rules hold back for the package alone (cmake/install.cmake).
set(CPACK_CUSTOM_INSTALL_VARIABLES EL_DEBIAN_PACKAGE=ON)
# Without dpkg-shlibdeps, cpack would make a package that depends on
# nothing; this refuses to make one at all.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/package_tools.cmake)
# The release archive of the source (`scripts/source-archive`).
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_PACKAGE_FILE_NAME endungslehrer-${PROJECT_VERSION})
# Left out: git's data, build folders, what a run or a benchmark leaves in
# the source folder, and packages and archives made there. cpack reads these patterns
# back from a file it writes, so they are written without backslashes.
string(REGEX REPLACE "([.+*?()|^$])" "[\\1]" el_source "${PROJECT_SOURCE_DIR}")
set(CPACK_SOURCE_IGNORE_FILES "^${el_source}/[.]git(/|$)" "^${el_source}/build/"
    "^${el_source}/adjdef" "^${el_source}/bench/results/.*[.]json$" "^${el_source}/[^/]*[.]deb$"
    "^${el_source}/endungslehrer-[^/]*[.]tar[.]gz$")
include(CPack)
