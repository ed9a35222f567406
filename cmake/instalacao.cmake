# Installation layout, desktop integration and the Debian package.
include(GNUInstallDirs)

set(qlmr_pasta_empacotamento ${CMAKE_SOURCE_DIR}/packaging)
# The id software centres know the program by: the maker's host, reversed.
set(QLMR_ID_APLICACAO org.example.quilmaro)
set(qlmr_pasta_documentos ${CMAKE_INSTALL_DATADIR}/doc/quilmaro)

# Debian wants 0755 folders whatever the umask of the machine that builds the package.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

if(TARGET qlmr)
    install(TARGETS qlmr RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
if(TARGET quilmaro)
    install(TARGETS quilmaro RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

# A text with the one version filled in, then compressed with no name or time stamp inside so
# that builds repeat exactly (Debian wants manual pages and changelogs so).
find_program(QLMR_GZIP gzip REQUIRED)
function(qlmr_versionar_e_comprimir fonte nome destino)
    set(versionado ${CMAKE_BINARY_DIR}/instalar/${nome})
    set(comprimido ${versionado}.gz)
    configure_file(${fonte} ${versionado} @ONLY)
    add_custom_command(
        OUTPUT ${comprimido}
        COMMAND ${QLMR_GZIP} -9nc ${versionado} > ${comprimido}
        DEPENDS ${versionado}
        COMMENT "Comprimindo ${nome}")
    string(MAKE_C_IDENTIFIER "qlmr_gz_${nome}" alvo)
    add_custom_target(${alvo} ALL DEPENDS ${comprimido})
    install(FILES ${comprimido} DESTINATION ${destino})
endfunction()

qlmr_versionar_e_comprimir(${CMAKE_SOURCE_DIR}/docs/qlmr.1 qlmr.1 ${CMAKE_INSTALL_MANDIR}/man1)
qlmr_versionar_e_comprimir(${qlmr_pasta_empacotamento}/debian/changelog.in changelog
                           ${qlmr_pasta_documentos})
install(FILES ${qlmr_pasta_empacotamento}/debian/copyright DESTINATION ${qlmr_pasta_documentos})

# Completion for qlmr where each shell looks for a command's completion.
install(FILES ${qlmr_pasta_empacotamento}/completar/qlmr
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
install(FILES ${qlmr_pasta_empacotamento}/completar/_qlmr
        DESTINATION ${CMAKE_INSTALL_DATADIR}/zsh/vendor-completions)

if(TARGET quilmaro)
    qlmr_versionar_e_comprimir(${CMAKE_SOURCE_DIR}/docs/quilmaro.1 quilmaro.1
                               ${CMAKE_INSTALL_MANDIR}/man1)

    # The window looks for its help beside itself, then here (the English page when it runs in
    # English).
    install(FILES ${CMAKE_SOURCE_DIR}/docs/ajuda/ajuda_qlmr.html
                  ${CMAKE_SOURCE_DIR}/docs/ajuda/ajuda_qlmr_en.html
            DESTINATION ${CMAKE_INSTALL_DATADIR}/quilmaro)
    # Example styles, for a new user's Estilos folder.
    file(GLOB qlmr_estilos_exemplo CONFIGURE_DEPENDS
         ${CMAKE_SOURCE_DIR}/resources/estilos_exemplo/*.qlr)
    install(FILES ${qlmr_estilos_exemplo} DESTINATION ${CMAKE_INSTALL_DATADIR}/quilmaro/estilos)

    install(FILES ${qlmr_pasta_empacotamento}/${QLMR_ID_APLICACAO}.desktop
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    set(qlmr_metainfo ${CMAKE_BINARY_DIR}/instalar/${QLMR_ID_APLICACAO}.metainfo.xml)
    configure_file(${qlmr_pasta_empacotamento}/${QLMR_ID_APLICACAO}.metainfo.xml.in
                   ${qlmr_metainfo} @ONLY)
    install(FILES ${qlmr_metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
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
set(CPACK_PACKAGE_VERSION ${QLMR_VERSAO})
set(CPACK_PACKAGE_VENDOR "Equipe Quilmaro")
set(CPACK_PACKAGE_CONTACT "Equipe Quilmaro <suporte@quilmaro.example.org>")
# Debian's control file: the synopsis, then the long description; CPack indents each of its
# lines by one space, and each must stay within 80 characters.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "scrollbar colours for HTML pages, with a window and a command line")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Quilmaro Profissional writes the seven classic scrollbar colours into HTML
pages as a marked style block, shows the result in an embedded browser and a
source editor, keeps colour choices as small .qlr style files, and inserts or
removes the block across whole folders of pages. The window program is
quilmaro; qlmr does the batch work without a window.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION web)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg and lintian want the control files (md5sums among them) 0644, whatever the umask.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://quilmaro.example.org")
# dpkg-shlibdeps reads the programs and names the library packages they need.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(TARGET quilmaro)
    # The window needs a platform plugin (xcb, wayland) that no library links to.
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
endif()
# The help and the web site open in the desktop's browser through xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, qt6-translations-l10n")
include(CPack)
