# The desktop entry and the AppStream metadata pass both validators without a single remark (pedantic
# hints included), and their names agree: the metadata launches the entry beside it, and the entry's
# icon is the picture beside it, all named after the component id.
# Run as: cmake -DDATA_DIR=... -P DesktopFilesCheck.cmake
file(GLOB metainfo "${DATA_DIR}/*.metainfo.xml")
list(LENGTH metainfo count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one metainfo file in ${DATA_DIR}, found ${count}")
endif()
string(REGEX REPLACE "\\.metainfo\\.xml$" "" id "${metainfo}")
get_filename_component(id "${id}" NAME)

foreach(tool appstreamcli desktop-file-validate)
  find_program(found_${tool} ${tool})
  if(NOT found_${tool})
    message(FATAL_ERROR "${tool} is missing (scripts/packages.txt installs it)")
  endif()
endforeach()

execute_process(COMMAND ${found_appstreamcli} validate --pedantic --no-net --strict "${metainfo}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR "${out}${err}" MATCHES "(^|\n)[EWIP]: ")
  message(FATAL_ERROR "appstreamcli validate (exit ${rc}):\n${out}${err}")
endif()

set(entry "${DATA_DIR}/${id}.desktop")
if(NOT EXISTS "${entry}")
  message(FATAL_ERROR "no desktop entry named after the component id: ${entry}")
endif()
execute_process(COMMAND ${found_desktop-file-validate} "${entry}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT "${out}${err}" STREQUAL "")
  message(FATAL_ERROR "desktop-file-validate (exit ${rc}):\n${out}${err}")
endif()

file(READ "${metainfo}" xml)
if(NOT xml MATCHES "<id>${id}</id>" OR NOT xml MATCHES "<launchable type=\"desktop-id\">${id}.desktop</launchable>")
  message(FATAL_ERROR "${metainfo}: the id and the launchable must both be ${id}")
endif()
file(STRINGS "${entry}" icon REGEX "^Icon=")
if(NOT icon STREQUAL "Icon=${id}" OR NOT EXISTS "${DATA_DIR}/${id}.png")
  message(FATAL_ERROR "${entry}: the icon must be ${id}, with ${id}.png beside it (found '${icon}')")
endif()
