# The wizard's pages, built into the application library (app/CMakeLists.txt).
set(VIREO_PAGE_SOURCES
  autoselecteventfilter.cpp autoselecteventfilter.h
  buttondelegate.cpp buttondelegate.h
  contextinfoframe.h
  defaultconnectioneditor.cpp defaultconnectioneditor.h
  defaultconnectionframe.cpp defaultconnectionframe.h
  defaultconnectionpage.cpp defaultconnectionpage.h
  filedetailswidget.cpp filedetailswidget.h
  filelistwidget.cpp filelistwidget.h
  fileseditor.cpp fileseditor.h
  filesframe.cpp filesframe.h
  filespage.cpp filespage.h
  finishpage.cpp finishpage.h
  platformframe.cpp platformframe.h
  platformpage.cpp platformpage.h
  platformselector.cpp platformselector.h
  profileeditortitle.cpp profileeditortitle.h
  registryeditor.cpp registryeditor.h
  registryeditorframe.cpp registryeditorframe.h
  registryeditorpage.cpp registryeditorpage.h
  registryitemdelegate.cpp registryitemdelegate.h
  registryitemmodel.cpp registryitemmodel.h
  registrysearchcompleter.cpp registrysearchcompleter.h
  registrysearchlineedit.cpp registrysearchlineedit.h
  registrytreeview.cpp registrytreeview.h
  vireopage.cpp vireopage.h
)
list(TRANSFORM VIREO_PAGE_SOURCES PREPEND "${CMAKE_CURRENT_LIST_DIR}/")
