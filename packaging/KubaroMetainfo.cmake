# SPDX-FileCopyrightText: 2026 Hollowmere
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the AppStream metainfo from its template. The releases and their notes come from
# NEWS.md, the one place they are written: each "## VERSION (YYYY-MM-DD)" section is a release and
# its "- " items its notes; a section without a version (the changes not yet released) is left
# out. The home page, and the screenshot published beside it, are named only when there is a home
# page: an address left empty is left out.
# In script mode: cmake -DSOURCE=... -DOUTPUT=... -DHOMEPAGE=... [-DNEWS=...] -P KubaroMetainfo.cmake

# Appends one note to the XML in `xml_var`, escaped; ";", "[" and "]" as character references, so
# that the package's changelog can take the metainfo apart as a list.
macro(kubaro_append_note xml_var note)
  set(_kubaro_note "${note}")
  string(REPLACE "&" "&amp;" _kubaro_note "${_kubaro_note}")
  string(REPLACE "<" "&lt;" _kubaro_note "${_kubaro_note}")
  string(REPLACE ">" "&gt;" _kubaro_note "${_kubaro_note}")
  string(REPLACE "${semicolon}" "&#59;" _kubaro_note "${_kubaro_note}")
  string(REPLACE "${open_bracket}" "&#91;" _kubaro_note "${_kubaro_note}")
  string(REPLACE "${close_bracket}" "&#93;" _kubaro_note "${_kubaro_note}")
  string(APPEND ${xml_var} "          <li>${_kubaro_note}</li>\n")
endmacro()

# The releases of NEWS.md as the metainfo's <releases> element, newest first as written there.
function(kubaro_releases_xml news out_var)
  # The text becomes a list of its lines: its own ";", "[" and "]", which a list would take for
  # its own, stand in as control characters until each note is written out, escaped for XML.
  string(ASCII 29 semicolon)
  string(ASCII 30 open_bracket)
  string(ASCII 31 close_bracket)
  file(READ "${news}" text)
  string(REPLACE ";" "${semicolon}" text "${text}")
  string(REPLACE "[" "${open_bracket}" text "${text}")
  string(REPLACE "]" "${close_bracket}" text "${text}")
  string(REPLACE "`" "" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(xml "  <releases>\n")
  set(open_release FALSE)
  set(item "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^(## |- )" OR line STREQUAL "")
      if(NOT item STREQUAL "")
        kubaro_append_note(xml "${item}")
        set(item "")
      endif()
    endif()
    if(line MATCHES "^## ")
      if(open_release)
        string(APPEND xml "        </ul>\n      </description>\n    </release>\n")
      endif()
      set(open_release FALSE)
      if(line MATCHES "^## ([0-9][0-9.]*) \\(([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])\\)$")
        string(APPEND xml "    <release version=\"${CMAKE_MATCH_1}\" date=\"${CMAKE_MATCH_2}\">\n"
                          "      <description>\n        <ul>\n")
        set(open_release TRUE)
      endif()
    elseif(open_release AND line MATCHES "^- (.*)$")
      set(item "${CMAKE_MATCH_1}")
    elseif(open_release AND NOT item STREQUAL "" AND line MATCHES "^  +(.*)$")
      string(APPEND item " ${CMAKE_MATCH_1}")
    endif()
  endforeach()
  if(NOT item STREQUAL "")
    kubaro_append_note(xml "${item}")
  endif()
  if(open_release)
    string(APPEND xml "        </ul>\n      </description>\n    </release>\n")
  endif()
  string(APPEND xml "  </releases>\n")
  if(NOT xml MATCHES "<release ")
    message(FATAL_ERROR "${news} names no release: a section '## VERSION (YYYY-MM-DD)' with its notes")
  endif()
  set(${out_var} "${xml}" PARENT_SCOPE)
endfunction()

# The newest release's date in NEWS.md (YYYY-MM-DD), for the manual page and the package.
function(kubaro_newest_release_date news out_var)
  file(STRINGS "${news}" headings REGEX "^## [0-9][0-9.]* \\([0-9-]+\\)$")
  list(GET headings 0 newest)
  string(REGEX REPLACE "^## [0-9.]+ \\(([0-9-]+)\\)$" "\\1" date "${newest}")
  set(${out_var} "${date}" PARENT_SCOPE)
endfunction()

function(kubaro_write_metainfo source output homepage news)
  kubaro_releases_xml("${news}" KUBARO_METAINFO_RELEASES)
  set(KUBARO_METAINFO_WEB "")
  if(homepage)
    string(REGEX REPLACE "/+$" "" site "${homepage}")
    string(CONCAT KUBARO_METAINFO_WEB
      "  <screenshots>\n"
      "    <screenshot type=\"default\">\n"
      "      <caption>The game table, waiting for its players</caption>\n"
      "      <image>${site}/screenshots/main-window.png</image>\n"
      "    </screenshot>\n"
      "  </screenshots>\n"
      "  <url type=\"homepage\">${homepage}</url>\n")
  endif()
  configure_file("${source}" "${output}" @ONLY)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  if(NOT NEWS)
    set(NEWS "${CMAKE_CURRENT_LIST_DIR}/../NEWS.md")
  endif()
  kubaro_write_metainfo("${SOURCE}" "${OUTPUT}" "${HOMEPAGE}" "${NEWS}")
endif()
