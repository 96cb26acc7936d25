# What `cmake --install` puts under the prefix:
#   bin/Vorlane13                      the program, with "My Seals", "SealLibs" and "SealIcons" beside it
#   bin/vorlane13                      the launcher: starts the conversion service, then the program
#   share/vorlane13/service/           the conversion service and its libraries (needs Node.js)
#   share/applications/vorlane13.desktop, share/pixmaps/vorlane13.png
include(GNUInstallDirs)
install(TARGETS Vorlane13 RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
foreach(dir "My Seals" "SealLibs" "SealIcons")
    install(DIRECTORY DESTINATION "${CMAKE_INSTALL_BINDIR}/${dir}")
endforeach()

# The service as it runs: its code and the libraries tools/setup-debian.sh installed with
# `npm ci` (sharp brings its own libvips). Its tests and benches stay behind.
set(SEAL_SERVICE_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/vorlane13/service)
install(FILES service/server.js service/package.json service/package-lock.json
        DESTINATION ${SEAL_SERVICE_INSTALL_DIR})
install(DIRECTORY service/lib DESTINATION ${SEAL_SERVICE_INSTALL_DIR})
install(DIRECTORY service/node_modules DESTINATION ${SEAL_SERVICE_INSTALL_DIR} USE_SOURCE_PERMISSIONS OPTIONAL)
install(CODE "
    if(NOT EXISTS \"${CMAKE_SOURCE_DIR}/service/node_modules\")
        message(WARNING \"The conversion service's libraries are not installed (run tools/setup-debian.sh first): the installed program cannot export.\")
    endif()
")

# The launcher is the source tree's start script with its layout set to the installed one. The
# service's path is kept relative to the launcher, so a staged (DESTDIR) or moved install works.
if(IS_ABSOLUTE "${CMAKE_INSTALL_BINDIR}" OR IS_ABSOLUTE "${CMAKE_INSTALL_DATADIR}")
    file(RELATIVE_PATH SEAL_SERVICE_FROM_BIN "${CMAKE_INSTALL_FULL_BINDIR}"
         "${CMAKE_INSTALL_FULL_DATADIR}/vorlane13/service")
else()
    file(RELATIVE_PATH SEAL_SERVICE_FROM_BIN "/prefix/${CMAKE_INSTALL_BINDIR}"
         "/prefix/${SEAL_SERVICE_INSTALL_DIR}")
endif()
install(CODE "
    file(READ \"${CMAKE_SOURCE_DIR}/tools/start-vorlane13.sh\" launcher)
    string(REPLACE \"\\nLAYOUT=source\\n\" \"\\nLAYOUT=installed\\n\" launcher \"\${launcher}\")
    string(REPLACE \"@SEAL_SERVICE_FROM_BIN@\" \"${SEAL_SERVICE_FROM_BIN}\" launcher \"\${launcher}\")
    file(WRITE \"${CMAKE_BINARY_DIR}/packaging/vorlane13\" \"\${launcher}\")
    file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\" TYPE PROGRAM
         FILES \"${CMAKE_BINARY_DIR}/packaging/vorlane13\")
")

# Desktop entry and icon. The entry names the installed launcher and icon by their full paths,
# worked out when installing, so it holds for whatever prefix `cmake --install --prefix` is given
# (icon themes do not look in every prefix's pixmaps folder).
install(FILES rc/mainImg/doc.png DESTINATION ${CMAKE_INSTALL_DATADIR}/pixmaps RENAME vorlane13.png)
install(CODE "
    set(launcher \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/vorlane13\")
    if(NOT IS_ABSOLUTE \"\${launcher}\")
        get_filename_component(launcher \"\${launcher}\" ABSOLUTE)
    endif()
    file(READ \"${CMAKE_SOURCE_DIR}/packaging/vorlane13.desktop.in\" entry)
    get_filename_component(icon \"\${launcher}/../../${CMAKE_INSTALL_DATADIR}/pixmaps/vorlane13.png\" ABSOLUTE)
    string(REPLACE \"@SEAL_INSTALLED_LAUNCHER@\" \"\${launcher}\" entry \"\${entry}\")
    string(REPLACE \"@SEAL_INSTALLED_ICON@\" \"\${icon}\" entry \"\${entry}\")
    file(WRITE \"${CMAKE_BINARY_DIR}/packaging/vorlane13.desktop\" \"\${entry}\")
    file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\"
         TYPE FILE FILES \"${CMAKE_BINARY_DIR}/packaging/vorlane13.desktop\")
")
