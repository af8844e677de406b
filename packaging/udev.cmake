# The udev rule that lets the logged-in user open the boxes. udev reads
# /usr/lib/udev/rules.d and /etc/udev/rules.d but nothing under /usr/local:
# install with the /usr prefix, or point this at /etc/udev/rules.d.
set(KORVANTIS_UDEV_RULES_DIR "lib/udev/rules.d" CACHE STRING
    "Where the udev rule for the boxes goes (relative to the install prefix, or absolute)")
install(FILES ${CMAKE_CURRENT_LIST_DIR}/60-korvantis.rules DESTINATION ${KORVANTIS_UDEV_RULES_DIR})
