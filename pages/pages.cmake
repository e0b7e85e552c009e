# The wizard's pages, built into the application library (app/CMakeLists.txt).
# One folder per page holds that page's classes; shared/ holds what the pages
# have in common (the page base, the editing session). Files include across
# folders from the top of pages/ ("shared/vireopage.h").
set(VIREO_PAGE_SOURCES
  shared/contextinfoframe.h
  shared/editingsession.cpp shared/editingsession.h
  shared/editoroptions.h
  shared/missingserverwarning.cpp shared/missingserverwarning.h
  shared/vireopage.cpp shared/vireopage.h

  title/profileeditortitle.cpp title/profileeditortitle.h

  platform/platformframe.cpp platform/platformframe.h
  platform/platformpage.cpp platform/platformpage.h
  platform/platformselector.cpp platform/platformselector.h

  connection/defaultconnectioneditor.cpp connection/defaultconnectioneditor.h
  connection/defaultconnectionframe.cpp connection/defaultconnectionframe.h
  connection/defaultconnectionpage.cpp connection/defaultconnectionpage.h

  registryeditor/autoselecteventfilter.cpp registryeditor/autoselecteventfilter.h
  registryeditor/registryeditor.cpp registryeditor/registryeditor.h
  registryeditor/registryeditorframe.cpp registryeditor/registryeditorframe.h
  registryeditor/registryeditorpage.cpp registryeditor/registryeditorpage.h
  registryeditor/registryitemdelegate.cpp registryeditor/registryitemdelegate.h
  registryeditor/registryitemmodel.cpp registryeditor/registryitemmodel.h
  registryeditor/registrysearchcompleter.cpp registryeditor/registrysearchcompleter.h
  registryeditor/registrysearchlineedit.cpp registryeditor/registrysearchlineedit.h
  registryeditor/registrytreeview.cpp registryeditor/registrytreeview.h

  files/buttondelegate.cpp files/buttondelegate.h
  files/filedetailswidget.cpp files/filedetailswidget.h
  files/filelistwidget.cpp files/filelistwidget.h
  files/fileseditor.cpp files/fileseditor.h
  files/filesframe.cpp files/filesframe.h
  files/filespage.cpp files/filespage.h

  finish/finishpage.cpp finish/finishpage.h
)
list(TRANSFORM VIREO_PAGE_SOURCES PREPEND "${CMAKE_CURRENT_LIST_DIR}/")
