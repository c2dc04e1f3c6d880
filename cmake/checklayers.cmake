# The rooms of the program and the one way its includes point. Each top
# folder is a room, and a row may also name a folder inside a room, which is
# then a room of its own; the table below gives every room the rooms it may
# include ("*": every other room). A room that may include another may also
# include the rooms inside it. From the bottom up:
#   core      requests, records, settings, the page bases: only Qt and core/.
#   service/records
#             the plain records of the streaming services (TIDAL, Qobuz and
#             Bugs *itemdata.h): only Qt and core/, and every room above
#             core may read them.
#   widget    the pieces the sections share beneath them (rows, frames,
#             delegates, the top menu bar, the dialog base and the playlist
#             dialogs, the item-menu types, the TIDAL row form, the device
#             search).
#   login     the login and add dialogs of every service.
#   playback  the queue, the item and track popups, the full-screen page.
#   service   what the streaming services share: the page base pieces, tiles
#             and their images, list rows and thumbnails, the section page
#             table, the account row, the service main base, the play-on-
#             device base and the playlist chooser base.
#   the sections (music, tidal, qobuz, bugs, lirktube, radio, podcast,
#             video, spotify, setting) never include a sibling.
#   intro     the first-run pages; home holds the shell, which makes the
#             sections and registers with the lower rooms whatever they need
#             from above (see core/abstractmaincontentparts.h).
# tests/, bench/ and tools/ are not checked (nor third_party/ and build
# trees); any other folder holding sources must have a row. The table
# itself must not hold a cycle.
#
# Run as
#   cmake -DSOURCE_DIR=<root> [-DEXCEPTIONS=<file>] [-DROOM_OVERRIDE="<room>: <rooms>"] -P checklayers.cmake
# It fails, naming every file and include, when a line crosses the table.
# The exceptions file lists "<file> <included>" pairs still to be turned
# round, one a line, each under a comment that says why (a blank line ends
# a comment's group); an entry that no longer occurs fails too, so the list
# only shrinks. ROOM_OVERRIDE replaces one row (for the check's own tests).
cmake_minimum_required(VERSION 3.16)

set(rooms
  "core: core"
  "service/records: core"
  "widget: core service/records"
  "login: core widget"
  "playback: core widget"
  "service: core widget login"
  "music: core widget login service"
  "tidal: core widget login service"
  "qobuz: core widget login service"
  "bugs: core widget login service"
  "lirktube: core widget login service"
  "radio: core widget login service"
  "podcast: core widget login service"
  "video: core widget login service"
  "spotify: core widget login service"
  "setting: core widget login service"
  "intro: core widget login playback service music tidal qobuz bugs lirktube radio podcast video spotify setting"
  "home: *"
)
set(unchecked_folders tests bench tools third_party)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR is not set")
endif()
get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)

# ---- the table --------------------------------------------------------------

function(parse_room row out_name out_allowed)
  string(REGEX MATCH "^([a-z/]+):(.*)$" matched "${row}")
  if(NOT matched)
    message(FATAL_ERROR "room row not of the form \"<room>: <rooms>\": ${row}")
  endif()
  set(room "${CMAKE_MATCH_1}")
  string(STRIP "${CMAKE_MATCH_2}" allowed)
  string(REGEX REPLACE "[ \t]+" ";" allowed "${allowed}")
  set(${out_name} "${room}" PARENT_SCOPE)
  set(${out_allowed} "${allowed}" PARENT_SCOPE)
endfunction()

if(ROOM_OVERRIDE)
  parse_room("${ROOM_OVERRIDE}" override_name override_allowed)
endif()

set(room_names "")
foreach(row ${rooms})
  parse_room("${row}" name allowed)
  if(ROOM_OVERRIDE AND name STREQUAL override_name)
    set(allowed "${override_allowed}")
  endif()
  list(APPEND room_names "${name}")
  set(allowed_${name} "${allowed}")
endforeach()

foreach(name ${room_names})
  if(allowed_${name} STREQUAL "*")
    set(allowed_${name} "${room_names}")
  else()
    list(APPEND allowed_${name} "${name}")
    foreach(other ${allowed_${name}})
      if(NOT other IN_LIST room_names)
        message(FATAL_ERROR "room ${name} names ${other}, which has no row")
      endif()
    endforeach()
  endif()
endforeach()

# A room that may include another may include the rooms inside it.
foreach(name ${room_names})
  set(expanded "${allowed_${name}}")
  foreach(other ${allowed_${name}})
    foreach(inner ${room_names})
      string(FIND "${inner}" "${other}/" at)
      if(at EQUAL 0 AND NOT inner IN_LIST expanded)
        list(APPEND expanded "${inner}")
      endif()
    endforeach()
  endforeach()
  set(allowed_${name} "${expanded}")
endforeach()

# The room of a path: the longest room whose folder holds it, else the
# path's top folder.
function(room_of path out)
  string(REGEX REPLACE "/.*" "" found "${path}")
  set(found_length 0)
  foreach(name ${room_names})
    string(LENGTH "${name}" length)
    string(FIND "${path}" "${name}/" at)
    if(at EQUAL 0 AND length GREATER found_length)
      set(found "${name}")
      set(found_length ${length})
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# No cycle: peel off, again and again, every room whose includes all point
# at rooms already peeled; whatever is left holds a cycle.
set(left "${room_names}")
set(peeled TRUE)
while(left AND peeled)
  set(peeled FALSE)
  set(still_left "")
  foreach(name ${left})
    set(bottom TRUE)
    foreach(other ${allowed_${name}})
      if(NOT other STREQUAL name AND other IN_LIST left)
        set(bottom FALSE)
      endif()
    endforeach()
    if(bottom)
      set(peeled TRUE)
    else()
      list(APPEND still_left "${name}")
    endif()
  endforeach()
  set(left "${still_left}")
endwhile()
# Then peel off the rooms no room left includes, so that only the rooms on
# a cycle are named.
set(peeled TRUE)
while(left AND peeled)
  set(peeled FALSE)
  set(included_left "")
  foreach(name ${left})
    foreach(other ${allowed_${name}})
      if(NOT other STREQUAL name)
        list(APPEND included_left "${other}")
      endif()
    endforeach()
  endforeach()
  set(still_left "")
  foreach(name ${left})
    if(name IN_LIST included_left)
      list(APPEND still_left "${name}")
    else()
      set(peeled TRUE)
    endif()
  endforeach()
  set(left "${still_left}")
endwhile()
if(left)
  list(JOIN left " " left_text)
  message(FATAL_ERROR "the room table holds a cycle among: ${left_text}")
endif()

# ---- the exceptions ---------------------------------------------------------

set(exceptions "")
set(unexplained "")
if(EXCEPTIONS AND EXISTS "${EXCEPTIONS}")
  file(STRINGS "${EXCEPTIONS}" exception_lines)
  set(reason "")
  foreach(line IN LISTS exception_lines)
    string(STRIP "${line}" line)
    if(line STREQUAL "")
      set(reason "")
    elseif(line MATCHES "^#")
      set(reason "${line}")
    elseif(reason STREQUAL "")
      list(APPEND unexplained "${line}")
    else()
      list(APPEND exceptions "${line}")
    endif()
  endforeach()
endif()

# ---- the sources ------------------------------------------------------------

set(violations "")
file(GLOB top_entries RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*")
foreach(entry ${top_entries})
  # Build trees and hidden folders hold no sources of ours.
  if(IS_DIRECTORY "${SOURCE_DIR}/${entry}" AND NOT entry IN_LIST room_names
     AND NOT entry IN_LIST unchecked_folders AND NOT entry MATCHES "^\\."
     AND NOT EXISTS "${SOURCE_DIR}/${entry}/CMakeCache.txt")
    file(GLOB_RECURSE stray "${SOURCE_DIR}/${entry}/*.h" "${SOURCE_DIR}/${entry}/*.cpp")
    if(stray)
      list(APPEND violations "folder without a room: ${entry}")
    endif()
  endif()
endforeach()

set(used_exceptions "")
foreach(room ${room_names})
  file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/${room}/*.h" "${SOURCE_DIR}/${room}/*.cpp")
  foreach(source ${sources})
    # A file of an inner room is checked under that room's row.
    room_of("${source}" source_room)
    if(NOT source_room STREQUAL room)
      continue()
    endif()
    file(STRINGS "${SOURCE_DIR}/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
    foreach(include_line ${includes})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" included "${include_line}")
      if(NOT included MATCHES "/")
        continue()
      endif()
      room_of("${included}" included_room)
      if(included_room IN_LIST allowed_${room})
        continue()
      endif()
      set(pair "${source} ${included}")
      if(pair IN_LIST exceptions)
        list(APPEND used_exceptions "${pair}")
      else()
        list(APPEND violations "cross-layer include: ${pair}")
      endif()
    endforeach()
  endforeach()
endforeach()

foreach(pair ${exceptions})
  if(NOT pair IN_LIST used_exceptions)
    list(APPEND violations "exception no longer needed, remove it from the list: ${pair}")
  endif()
endforeach()
foreach(pair ${unexplained})
  list(APPEND violations "exception without a comment that says why: ${pair}")
endforeach()

if(violations)
  foreach(line ${violations})
    message("${line}")
  endforeach()
  message(FATAL_ERROR "the layer rule is broken")
endif()
message("layers: every include points one way")
