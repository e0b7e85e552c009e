# Fails when a source file of the settings library includes a header of a Qt GUI
# module. The library links to Qt6::Core only, but Qt's top include directory
# would still let <QtWidgets/QWidget> compile, so the check looks at the text.
#
# Expects: SOURCE_DIR (folder to scan), QT_HEADERS_DIR (Qt's top include folder),
#          STAMP (file to touch on success).
set(gui_modules QtGui QtWidgets QtSvg QtSvgWidgets QtOpenGL QtOpenGLWidgets QtPrintSupport QtQuick QtQml)

file(GLOB_RECURSE sources "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.cpp")
set(offenders "")
foreach(source IN LISTS sources)
  file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"].*$" "\\1" header "${line}")
    string(REGEX REPLACE "^Qt[A-Za-z]+/" "" bare "${header}")
    foreach(module IN LISTS gui_modules)
      if(header MATCHES "^${module}/" OR header STREQUAL module OR EXISTS "${QT_HEADERS_DIR}/${module}/${bare}")
        if(NOT EXISTS "${QT_HEADERS_DIR}/QtCore/${bare}")
          list(APPEND offenders "${source}: ${header} (${module})")
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()

if(offenders)
  list(JOIN offenders "\n  " text)
  message(FATAL_ERROR "The settings library must not include GUI headers:\n  ${text}")
endif()
file(TOUCH "${STAMP}")
