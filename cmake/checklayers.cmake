# Includes point one way: core/ includes only core/; widget/ only core/ and
# widget/ (and the services' plain record headers). Run as
#   cmake -DSOURCE_DIR=<root> [-DEXCEPTIONS=<file>] -P checklayers.cmake
# It fails, naming every file and include, when a line crosses the rule.
# The exceptions file lists "<file> <included>" pairs still to be turned
# round, one a line; an entry that no longer occurs fails too, so the list
# only shrinks.
cmake_minimum_required(VERSION 3.16)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR is not set")
endif()

get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)

set(allowed_core "core")
set(allowed_widget "core;widget")

set(exceptions "")
if(EXCEPTIONS AND EXISTS "${EXCEPTIONS}")
  file(STRINGS "${EXCEPTIONS}" exception_lines REGEX "^[^#]")
  foreach(line ${exception_lines})
    string(STRIP "${line}" line)
    if(line)
      list(APPEND exceptions "${line}")
    endif()
  endforeach()
endif()

set(violations "")
set(used_exceptions "")
foreach(layer core widget)
  file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/${layer}/*.h" "${SOURCE_DIR}/${layer}/*.cpp")
  foreach(source ${sources})
    file(STRINGS "${SOURCE_DIR}/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
    foreach(include_line ${includes})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" included "${include_line}")
      if(NOT included MATCHES "/")
        continue()
      endif()
      string(REGEX REPLACE "/.*" "" folder "${included}")
      if(folder IN_LIST allowed_${layer})
        continue()
      endif()
      # The shared widgets show the services' items: their plain record
      # headers, which hold only Qt values, may be read from widget/.
      if(layer STREQUAL "widget" AND included MATCHES "^(tidal|qobuz|bugs)/[a-z_]+itemdata\\.h$")
        continue()
      endif()
      set(pair "${source} ${included}")
      if(pair IN_LIST exceptions)
        list(APPEND used_exceptions "${pair}")
      else()
        list(APPEND violations "${pair}")
      endif()
    endforeach()
  endforeach()
endforeach()

set(stale "")
foreach(pair ${exceptions})
  if(NOT pair IN_LIST used_exceptions)
    list(APPEND stale "${pair}")
  endif()
endforeach()

if(violations OR stale)
  foreach(pair ${violations})
    message("cross-layer include: ${pair}")
  endforeach()
  foreach(pair ${stale})
    message("exception no longer needed, remove it from the list: ${pair}")
  endforeach()
  message(FATAL_ERROR "the layer rule is broken")
endif()
message("layers: every include points one way")
