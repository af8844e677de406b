# AppStream metadata, for software centres. Its screenshot is
# screenshots/main-window.png (the Voltaro page of the real window under Xvfb,
# trimmed to the window). AppStream only takes a screenshot by web address:
# wherever a distributor publishes that folder. Until somebody does, the
# address lies in the reserved .invalid domain, which never resolves.
set(KORVANTIS_SCREENSHOTS_URL "https://korvantis.invalid/screenshots" CACHE STRING
    "Web address of the folder where packaging/screenshots/ is published")
configure_file(${CMAKE_CURRENT_LIST_DIR}/org.korvantis.Korvantis.metainfo.xml.in
               ${CMAKE_CURRENT_BINARY_DIR}/org.korvantis.Korvantis.metainfo.xml @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/org.korvantis.Korvantis.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
