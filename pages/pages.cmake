# The wizard's pages, built into the application library (app/CMakeLists.txt).
set(VIREO_PAGE_SOURCES
  buttondelegate.cpp buttondelegate.h
  filedetailswidget.cpp filedetailswidget.h
  filelistwidget.cpp filelistwidget.h
  fileseditor.cpp fileseditor.h
  filesframe.cpp filesframe.h
  filespage.cpp filespage.h
  registryitemdelegate.cpp registryitemdelegate.h
  registryitemmodel.cpp registryitemmodel.h
  vireopage.cpp vireopage.h
)
list(TRANSFORM VIREO_PAGE_SOURCES PREPEND "${CMAKE_CURRENT_LIST_DIR}/")
