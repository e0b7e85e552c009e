# Installs the build BUILD_DIR under /usr into DESTDIR and checks what is
# there. Also prepares DESTDIR/mime-merged: the system's file types and ours in
# one database, as a package's installation leaves them.
#   cmake -DBUILD_DIR=... -DDESTDIR=... -P CheckInstall.cmake
file(REMOVE_RECURSE "${DESTDIR}")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${DESTDIR} ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix /usr
  RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(usr "${DESTDIR}/usr")
set(expected
  bin/rirezav-ivuzov
  bin/rirezav-profile
  share/applications/rirezav-ivuzov.desktop
  share/icons/hicolor/scalable/apps/rirezav-ivuzov.svg
  share/mime/packages/rirezav-ivuzov.xml
  share/man/man1/rirezav-ivuzov.1.gz
  share/man/man1/rirezav-profile.1.gz
  share/bash-completion/completions/rirezav-profile)
foreach(size 16 22 24 32 48 64 128 256)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/rirezav-ivuzov.png)
endforeach()
foreach(path IN LISTS expected)
  if(NOT EXISTS "${usr}/${path}")
    message(FATAL_ERROR "missing after installing: /usr/${path}")
  endif()
endforeach()

# Each PNG is as large as its folder says (width and height in the header).
foreach(size 16 22 24 32 48 64 128 256)
  file(READ "${usr}/share/icons/hicolor/${size}x${size}/apps/rirezav-ivuzov.png" header OFFSET 16 LIMIT 8 HEX)
  string(SUBSTRING "${header}" 0 8 width_hex)
  string(SUBSTRING "${header}" 8 8 height_hex)
  math(EXPR width "0x${width_hex}")
  math(EXPR height "0x${height_hex}")
  if(NOT width EQUAL size OR NOT height EQUAL size)
    message(FATAL_ERROR "the ${size}x${size} icon is ${width}x${height}")
  endif()
endforeach()

# The installed programs run.
execute_process(COMMAND "${usr}/bin/rirezav-profile" --help RESULT_VARIABLE result OUTPUT_VARIABLE usage)
if(NOT result EQUAL 0 OR NOT usage MATCHES "Usage: rirezav-profile")
  message(FATAL_ERROR "the installed rirezav-profile --help failed: ${result}")
endif()

# The manual pages are gzip files.
foreach(page rirezav-ivuzov rirezav-profile)
  file(READ "${usr}/share/man/man1/${page}.1.gz" magic LIMIT 2 HEX)
  if(NOT magic STREQUAL "1f8b")
    message(FATAL_ERROR "${page}.1.gz is not compressed")
  endif()
endforeach()

find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
if(DESKTOP_FILE_VALIDATE)
  execute_process(COMMAND "${DESKTOP_FILE_VALIDATE}" "${usr}/share/applications/rirezav-ivuzov.desktop"
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0 OR NOT output STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate: ${output}")
  endif()
else()
  message(STATUS "desktop-file-validate not found (desktop-file-utils): the desktop entry is not validated")
endif()

find_program(XMLLINT xmllint)
if(XMLLINT)
  execute_process(COMMAND "${XMLLINT}" --noout "${usr}/share/mime/packages/rirezav-ivuzov.xml"
                  RESULT_VARIABLE result ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "xmllint: ${output}")
  endif()
endif()

find_program(UPDATE_MIME_DATABASE update-mime-database)
if(UPDATE_MIME_DATABASE AND EXISTS /usr/share/mime/packages/freedesktop.org.xml)
  # Ours alone: update-mime-database refuses a type it cannot read.
  execute_process(COMMAND "${UPDATE_MIME_DATABASE}" "${usr}/share/mime"
                  RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE output)
  if(NOT result EQUAL 0 OR NOT EXISTS "${usr}/share/mime/application/x-rirezav-profile+xml.xml")
    message(FATAL_ERROR "update-mime-database: ${output}")
  endif()
  # Ours with the system's, as after installing the package.
  set(merged "${DESTDIR}/mime-merged/mime")
  file(GLOB system_types /usr/share/mime/packages/*.xml)
  file(COPY ${system_types} "${usr}/share/mime/packages/rirezav-ivuzov.xml" DESTINATION "${merged}/packages")
  execute_process(COMMAND "${UPDATE_MIME_DATABASE}" "${merged}" RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "update-mime-database failed on the merged types")
  endif()
else()
  message(STATUS "update-mime-database not found (shared-mime-info): the file type is not checked")
endif()
