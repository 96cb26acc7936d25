# Resources compiled into the program. Every picture here is drawn by tools/assetgen.
# Each folder under rc/ is published under its own prefix, so rc/icon/2000.gif becomes
# ":/icon/rc/icon/2000.gif".
function(seal_add_rc_folder target name prefix folder)
    file(GLOB files CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/rc/${folder}/*)
    if(files)
        qt_add_resources(${target} ${name} PREFIX ${prefix} BASE ${CMAKE_SOURCE_DIR} FILES ${files})
    endif()
endfunction()

function(seal_add_resources target)
    seal_add_rc_folder(${target} "icon" "/icon" "icon")
    seal_add_rc_folder(${target} "menuimg" "/menu" "menuimg")
    seal_add_rc_folder(${target} "toolpane" "/toolpane" "toolpane")
    seal_add_rc_folder(${target} "statusBar" "/statusBar" "statusBar")
    seal_add_rc_folder(${target} "propertyWin" "/propertyWin" "propertyWin")
    seal_add_rc_folder(${target} "Simulation" "/Simulation" "Simulation")
    seal_add_rc_folder(${target} "cursor" "/cursor" "cursor")
    seal_add_rc_folder(${target} "mainImg" "/mainBng" "mainImg")

    # The program's one translation holds no messages; it is still looked up at start-up.
    qt_add_translations(${target}
        TS_FILES ${CMAKE_SOURCE_DIR}/i18n/Vorlane13_zh_CN.ts
        RESOURCE_PREFIX "/i18n"
        LUPDATE_OPTIONS -no-obsolete)
endfunction()
