# SPDX-FileCopyrightText: 2026 Hollowmere
# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cpack on the staged package, before it is packed: adds what only the Debian package has
# (the changelog, one entry for each release of the metainfo with its notes, signed by the
# package's maintainer, and lintian's overrides), and drops the compiler's version notes from the programs.
set(maintainer "${CPACK_DEBIAN_PACKAGE_MAINTAINER}")
if(NOT maintainer)
  set(maintainer "${CPACK_PACKAGE_CONTACT}")
endif()
if(NOT maintainer MATCHES "^[^<>]+ <[^<>@ ]+@[^<>@ ]+>$")
  message(FATAL_ERROR "The package needs its maintainer as 'Name <address>': configure with "
                      "-DKUBARO_MAINTAINER=... (or give cpack -D CPACK_DEBIAN_PACKAGE_MAINTAINER=...).")
endif()

# The metainfo is taken apart as a list of releases: its own ";" (the end of every character
# reference) stands in as a control character until a note is written out.
string(ASCII 29 semicolon)

# One note of the metainfo as a changelog item: "  * " and the words, wrapped before the 80th
# column, the XML's escapes undone last (an escape is longer than its character, so no line grows).
function(kubaro_changelog_item note out_var)
  string(REGEX REPLACE "[ \t\r\n]+" " " note "${note}")
  string(REPLACE " " ";" words "${note}")
  set(text "  *")
  set(line "  *")
  foreach(word IN LISTS words)
    string(LENGTH "${line} ${word}" width)
    if(width GREATER 79)
      string(APPEND text "\n    ${word}")
      set(line "    ${word}")
    else()
      string(APPEND text " ${word}")
      string(APPEND line " ${word}")
    endif()
  endforeach()
  string(REPLACE "${semicolon}" ";" text "${text}")
  string(REPLACE "&lt;" "<" text "${text}")
  string(REPLACE "&gt;" ">" text "${text}")
  string(REPLACE "&#59;" ";" text "${text}")
  string(REPLACE "&#91;" "[" text "${text}")
  string(REPLACE "&#93;" "]" text "${text}")
  string(REPLACE "&amp;" "&" text "${text}")
  set(${out_var} "${text}\n" PARENT_SCOPE)
endfunction()

file(READ "${CPACK_KUBARO_METAINFO}" metainfo)
string(REPLACE ";" "${semicolon}" metainfo "${metainfo}")
string(REPLACE "<release " ";<release " chunks "${metainfo}")
list(POP_FRONT chunks)
set(changelog "")
foreach(chunk IN LISTS chunks)
  string(REGEX MATCH "version=\"([^\"]+)\" date=\"([0-9-]+)\"" header "${chunk}")
  set(version "${CMAKE_MATCH_1}")
  set(date "${CMAKE_MATCH_2}")
  execute_process(COMMAND date -u -R -d "${date}" OUTPUT_VARIABLE stamp OUTPUT_STRIP_TRAILING_WHITESPACE
                  COMMAND_ERROR_IS_FATAL ANY)
  string(APPEND changelog "kubaro (${version}) unstable; urgency=medium\n\n")
  string(REGEX MATCHALL "<li>[^<]*</li>" notes "${chunk}")
  foreach(note IN LISTS notes)
    string(REGEX REPLACE "^<li>(.*)</li>$" "\\1" note "${note}")
    kubaro_changelog_item("${note}" item)
    string(APPEND changelog "${item}")
  endforeach()
  string(APPEND changelog "\n -- ${maintainer}  ${stamp}\n\n")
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
