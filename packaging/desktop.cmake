# The desktop entry and its icon (the program's own icon 128) for menus and
# launchers; the window names the same entry.
install(FILES ${CMAKE_CURRENT_LIST_DIR}/org.korvantis.Korvantis.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/resources/host/128.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/128x128/apps RENAME korvantis.png)
