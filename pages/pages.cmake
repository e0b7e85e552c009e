# The wizard's pages, the library vireopages; included by app/CMakeLists.txt,
# whose application library builds on it. One folder per page holds that
# page's classes; shared/ holds what the pages have in common (the page base,
# the editing session). Files include across folders from the top of pages/
# ("shared/vireopage.h").
set(pages_dir ${CMAKE_CURRENT_LIST_DIR})
set(VIREO_PAGE_SOURCES
  shared/contextinfoframe.h
  shared/editarea.h
  shared/editingsession.cpp shared/editingsession.h
  shared/editoroptions.h
  shared/fileslistcommand.cpp shared/fileslistcommand.h
  shared/filestamp.cpp shared/filestamp.h
  shared/groupedlistmodel.cpp shared/groupedlistmodel.h
  shared/groupedlistview.cpp shared/groupedlistview.h
  shared/missingserverwarning.cpp shared/missingserverwarning.h
  shared/platformchangecommand.cpp shared/platformchangecommand.h
  shared/profilecommand.cpp shared/profilecommand.h
  shared/profileedits.cpp shared/profileedits.h
  shared/profileopener.cpp shared/profileopener.h
  shared/profilereview.cpp shared/profilereview.h
  shared/profilesaver.cpp shared/profilesaver.h
  shared/recentprofiles.cpp shared/recentprofiles.h
  shared/recoveryclaim.cpp shared/recoveryclaim.h
  shared/recoveryoffer.cpp shared/recoveryoffer.h
  shared/recoverysnapshot.cpp shared/recoverysnapshot.h
  shared/recoverywriter.cpp shared/recoverywriter.h
  shared/treeeditcommand.cpp shared/treeeditcommand.h
  shared/vireopage.cpp shared/vireopage.h

  title/profileeditortitle.cpp title/profileeditortitle.h

  platform/platformchangedialog.cpp platform/platformchangedialog.h
  platform/platformframe.cpp platform/platformframe.h
  platform/platformpage.cpp platform/platformpage.h
  platform/platformselector.cpp platform/platformselector.h
  platform/retargetreportmodel.cpp platform/retargetreportmodel.h

  connection/defaultconnectioneditor.cpp connection/defaultconnectioneditor.h
  connection/defaultconnectionframe.cpp connection/defaultconnectionframe.h
  connection/defaultconnectionpage.cpp connection/defaultconnectionpage.h

  registryeditor/boolvalueeditor.cpp registryeditor/boolvalueeditor.h
  registryeditor/choicevalueeditor.cpp registryeditor/choicevalueeditor.h
  registryeditor/datevalueeditor.cpp registryeditor/datevalueeditor.h
  registryeditor/favouritesproxymodel.cpp registryeditor/favouritesproxymodel.h
  registryeditor/modifiedmark.cpp registryeditor/modifiedmark.h
  registryeditor/numbervalueeditor.cpp registryeditor/numbervalueeditor.h
  registryeditor/passwordhasheditor.cpp registryeditor/passwordhasheditor.h
  registryeditor/rangespinbox.cpp registryeditor/rangespinbox.h
  registryeditor/registryeditor.cpp registryeditor/registryeditor.h
  registryeditor/registryeditorframe.cpp registryeditor/registryeditorframe.h
  registryeditor/registryeditorpage.cpp registryeditor/registryeditorpage.h
  registryeditor/registryitemdelegate.cpp registryeditor/registryitemdelegate.h
  registryeditor/registryitemmodel.cpp registryeditor/registryitemmodel.h
  registryeditor/registrysearchcompleter.cpp registryeditor/registrysearchcompleter.h
  registryeditor/registrysearchlineedit.cpp registryeditor/registrysearchlineedit.h
  registryeditor/registrytreeview.cpp registryeditor/registrytreeview.h
  registryeditor/rulevalidator.cpp registryeditor/rulevalidator.h
  registryeditor/searchwords.cpp registryeditor/searchwords.h
  registryeditor/secretvalueeditor.cpp registryeditor/secretvalueeditor.h
  registryeditor/setpassworddialog.cpp registryeditor/setpassworddialog.h
  registryeditor/settingcommands.cpp registryeditor/settingcommands.h
  registryeditor/settinghelptext.cpp registryeditor/settinghelptext.h
  registryeditor/settingsfilterproxymodel.cpp registryeditor/settingsfilterproxymodel.h
  registryeditor/settingssearchbar.cpp registryeditor/settingssearchbar.h
  registryeditor/settingvaluepanel.cpp registryeditor/settingvaluepanel.h
  registryeditor/textvalueeditor.cpp registryeditor/textvalueeditor.h
  registryeditor/treekeys.cpp registryeditor/treekeys.h
  registryeditor/treestatekeeper.cpp registryeditor/treestatekeeper.h
  registryeditor/valueeditor.cpp registryeditor/valueeditor.h
  registryeditor/valueeditorfactory.cpp registryeditor/valueeditorfactory.h

  files/accountnames.cpp files/accountnames.h
  files/attachedfilerules.cpp files/attachedfilerules.h
  files/buttondelegate.cpp files/buttondelegate.h
  files/filedetailswidget.cpp files/filedetailswidget.h
  files/filelistwidget.cpp files/filelistwidget.h
  files/fileseditor.cpp files/fileseditor.h
  files/filesframe.cpp files/filesframe.h
  files/filespage.cpp files/filespage.h
  files/filesummary.cpp files/filesummary.h

  finish/changelistmodel.cpp finish/changelistmodel.h
  finish/finishpage.cpp finish/finishpage.h
  finish/problemlistmodel.cpp finish/problemlistmodel.h
  finish/profilereviewview.cpp finish/profilereviewview.h
)
list(TRANSFORM VIREO_PAGE_SOURCES PREPEND "${pages_dir}/")

# The connection-type icons, the logo and the "/passwd" and "/group" lists:
# Q_INIT_RESOURCE(application) makes them available.
qt_add_resources(application_resources ${PROJECT_SOURCE_DIR}/resources/application.qrc)
add_library(vireopages STATIC ${VIREO_PAGE_SOURCES} ${application_resources})
target_include_directories(vireopages PUBLIC ${pages_dir})
target_link_libraries(vireopages PUBLIC tamarin brisk Qt6::Widgets Qt6::Svg)

# Nothing under pages/ includes the application's headers.
set(pages_below_app_stamp "${CMAKE_CURRENT_BINARY_DIR}/pages-below-app.stamp")
file(GLOB_RECURSE pages_checked_sources CONFIGURE_DEPENDS "${pages_dir}/*.h" "${pages_dir}/*.cpp")
add_custom_command(
  OUTPUT "${pages_below_app_stamp}"
  COMMAND ${CMAKE_COMMAND}
    -DSOURCE_DIR=${pages_dir}
    -DUPPER_DIR=${PROJECT_SOURCE_DIR}/app
    -DSTAMP=${pages_below_app_stamp}
    -P ${PROJECT_SOURCE_DIR}/cmake/CheckNoUpwardIncludes.cmake
  DEPENDS ${pages_checked_sources} ${PROJECT_SOURCE_DIR}/cmake/CheckNoUpwardIncludes.cmake
  COMMENT "Checking that the pages include nothing from app/"
  VERBATIM)
add_custom_target(vireopages_below_app DEPENDS "${pages_below_app_stamp}")
add_dependencies(vireopages vireopages_below_app)
