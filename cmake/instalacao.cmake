# Installation layout, desktop integration and the Debian package.
include(GNUInstallDirs)

set(qlmr_pasta_empacotamento ${CMAKE_SOURCE_DIR}/packaging)

if(TARGET qlmr)
    install(TARGETS qlmr RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
if(TARGET quilmaro)
    install(TARGETS quilmaro RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

# Debian wants manual pages compressed, with no time stamp inside so builds repeat exactly.
find_program(QLMR_GZIP gzip)
set(qlmr_manual ${CMAKE_SOURCE_DIR}/docs/qlmr.1)
if(QLMR_GZIP)
    set(qlmr_manual_instalado ${CMAKE_BINARY_DIR}/qlmr.1.gz)
    add_custom_command(
        OUTPUT ${qlmr_manual_instalado}
        COMMAND ${QLMR_GZIP} -9nc ${qlmr_manual} > ${qlmr_manual_instalado}
        DEPENDS ${qlmr_manual}
        COMMENT "Comprimindo o manual de qlmr")
    add_custom_target(qlmr_manual ALL DEPENDS ${qlmr_manual_instalado})
else()
    set(qlmr_manual_instalado ${qlmr_manual})
endif()
install(FILES ${qlmr_manual_instalado} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The window looks for its help beside itself, then here.
set(qlmr_ajuda ${CMAKE_SOURCE_DIR}/docs/ajuda/ajuda_qlmr.html)
if(EXISTS ${qlmr_ajuda})
    install(FILES ${qlmr_ajuda} DESTINATION ${CMAKE_INSTALL_DATADIR}/quilmaro)
endif()

if(TARGET quilmaro)
    install(FILES ${qlmr_pasta_empacotamento}/quilmaro.desktop
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${qlmr_pasta_empacotamento}/quilmaro.svg
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
    # A style file shows the program's own picture in a file manager.
    install(FILES ${qlmr_pasta_empacotamento}/quilmaro.svg
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/mimetypes
            RENAME application-x-quilmaro-estilo.svg)
    install(FILES ${qlmr_pasta_empacotamento}/quilmaro-mime.xml
            DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME quilmaro.xml)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quilmaro)
set(CPACK_PACKAGE_VENDOR "Equipe Quilmaro")
set(CPACK_PACKAGE_CONTACT "Equipe Quilmaro <suporte@quilmaro.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "scrollbar colours for HTML pages, with a window and a command line")
set(CPACK_PACKAGE_DESCRIPTION
    "Quilmaro Profissional writes the seven classic scrollbar colours into HTML pages as a
marked style block, shows the result in an embedded browser and a source editor, keeps colour
choices as small .qlr style files, and inserts or removes the block across whole folders of
pages. The window program is quilmaro; qlmr does the batch work without a window.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION web)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://quilmaro.example.org")
# dpkg-shlibdeps reads the programs and names the library packages they need.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(TARGET quilmaro)
    # The window needs a platform plugin (xcb, wayland) that no library links to.
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
endif()
# The help and the web site open in the desktop's browser through xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
include(CPack)
