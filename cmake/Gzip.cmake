# Compresses INPUT into OUTPUT as Debian wants manual pages: best compression,
# no name or time stamp in the header, so that builds are reproducible.
#   cmake -DINPUT=page.1 -DOUTPUT=page.1.gz -P Gzip.cmake
find_program(GZIP gzip REQUIRED)
execute_process(COMMAND "${GZIP}" -9nc "${INPUT}" OUTPUT_FILE "${OUTPUT}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  file(REMOVE "${OUTPUT}")
  message(FATAL_ERROR "gzip ${INPUT} failed: ${result}")
endif()
