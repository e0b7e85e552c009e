# Fails when a source file below SOURCE_DIR includes a header of the layer
# above it, UPPER_DIR: the pages work on the editing session they are given
# and never reach the application object. The pages' library already lacks
# the application's include folder; this check also catches a relative path
# and says why.
#
# Expects: SOURCE_DIR (folder to scan), UPPER_DIR (folder whose headers are
#          out of bounds), STAMP (file to touch on success).
cmake_minimum_required(VERSION 3.21) # script mode sets no policies of its own

file(GLOB_RECURSE sources "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.cpp")
file(GLOB_RECURSE upper_paths "${UPPER_DIR}/*.h")
set(upper_headers "")
foreach(path IN LISTS upper_paths)
  get_filename_component(name "${path}" NAME)
  list(APPEND upper_headers "${name}")
endforeach()
get_filename_component(upper_name "${UPPER_DIR}" NAME)
set(offenders "")
foreach(source IN LISTS sources)
  file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"].*$" "\\1" header "${line}")
    get_filename_component(name "${header}" NAME)
    if(name IN_LIST upper_headers OR header MATCHES "(^|/)${upper_name}/")
      list(APPEND offenders "${source}: ${header}")
    endif()
  endforeach()
endforeach()

if(offenders)
  list(JOIN offenders "\n  " text)
  message(FATAL_ERROR "The pages must not include the application's headers (${UPPER_DIR}):\n  ${text}")
endif()
file(TOUCH "${STAMP}")
