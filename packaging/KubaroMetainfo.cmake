# SPDX-FileCopyrightText: 2026 Hollowmere
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the AppStream metainfo from its template. The home page, and the screenshot published
# beside it, are named only when there is a home page: an address left empty is left out.
# In script mode: cmake -DSOURCE=... -DOUTPUT=... -DHOMEPAGE=... -P KubaroMetainfo.cmake
function(kubaro_write_metainfo source output homepage)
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
  kubaro_write_metainfo("${SOURCE}" "${OUTPUT}" "${HOMEPAGE}")
endif()
