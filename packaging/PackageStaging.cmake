# SPDX-FileCopyrightText: 2026 Hollowmere
# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cpack on the staged package, before it is packed: adds what only the Debian package has
# (the changelog, one entry for each release of the metainfo signed by the package's maintainer,
# and lintian's overrides), and drops the compiler's version notes from the programs.
set(maintainer "${CPACK_DEBIAN_PACKAGE_MAINTAINER}")
if(NOT maintainer)
  set(maintainer "${CPACK_PACKAGE_CONTACT}")
endif()
if(NOT maintainer MATCHES "^[^<>]+ <[^<>@ ]+@[^<>@ ]+>$")
  message(FATAL_ERROR "The package needs its maintainer as 'Name <address>': configure with "
                      "-DKUBARO_MAINTAINER=... (or give cpack -D CPACK_DEBIAN_PACKAGE_MAINTAINER=...).")
endif()

file(STRINGS "${CPACK_KUBARO_METAINFO}" releases REGEX "<release ")
set(changelog "")
foreach(release IN LISTS releases)
  string(REGEX REPLACE ".*version=\"([^\"]+)\".*" "\\1" version "${release}")
  string(REGEX REPLACE ".*date=\"([0-9-]+)\".*" "\\1" date "${release}")
  execute_process(COMMAND date -u -R -d "${date}" OUTPUT_VARIABLE stamp OUTPUT_STRIP_TRAILING_WHITESPACE
                  COMMAND_ERROR_IS_FATAL ANY)
  string(APPEND changelog
    "kubaro (${version}) unstable; urgency=medium\n\n"
    "  * Release ${version}; its notes are in the AppStream metainfo.\n\n"
    " -- ${maintainer}  ${stamp}\n\n")
endforeach()
string(STRIP "${changelog}" changelog)

set(docdir "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/${CPACK_KUBARO_DOCDIR}")
file(WRITE "${docdir}/changelog" "${changelog}\n")
execute_process(COMMAND "${CPACK_KUBARO_GZIP}" -9nf "${docdir}/changelog" COMMAND_ERROR_IS_FATAL ANY)
set(overrides "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/share/lintian/overrides")
file(MAKE_DIRECTORY "${overrides}")
file(COPY_FILE "${CPACK_KUBARO_LINTIAN_OVERRIDES}" "${overrides}/${CPACK_PACKAGE_NAME}")

# Every ELF file, also those that later install rules add; cpack strips them and splits off their
# debug symbols after this.
file(GLOB_RECURSE staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_DIRECTORY}/*")
foreach(file IN LISTS staged)
  file(READ "${file}" magic LIMIT 4 HEX)
  if(magic STREQUAL "7f454c46")
    execute_process(COMMAND "${CPACK_KUBARO_OBJCOPY}" --remove-section=.comment "${file}" COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()
