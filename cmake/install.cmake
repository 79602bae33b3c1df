# What `cmake --install` puts under the prefix, and so what the Debian
# package holds: the program, its delivered files, the man page and the
# documents (the README beside the pictures and notes it links to, so that
# no link of the installed copy leads nowhere).

# Debian's policy has the man page and the changelog compressed, without a
# name or time stamp in the header, so the same text always gives the same
# bytes.
find_program(EL_GZIP gzip REQUIRED)
function(el_compressed source name)
  set(copy ${CMAKE_CURRENT_BINARY_DIR}/${name})
  add_custom_command(
    OUTPUT ${copy}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
    COMMAND ${EL_GZIP} -9nf ${copy}
    DEPENDS ${source}
    COMMENT "Compressing ${name}"
    VERBATIM)
  add_custom_target(compressed_${name} ALL DEPENDS ${copy}.gz)
endfunction()

el_compressed(${PROJECT_SOURCE_DIR}/docs/endungslehrer.6 endungslehrer.6)
el_compressed(${PROJECT_SOURCE_DIR}/packaging/changelog changelog)

install(TARGETS endungslehrer RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/data/adjdef ${PROJECT_SOURCE_DIR}/data/adjmanua.doc
        DESTINATION ${CMAKE_INSTALL_DATADIR}/endungslehrer)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/endungslehrer.6.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/docs/copyright
              ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${PROJECT_SOURCE_DIR}/docs/decisions.md DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/screenshots
        DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs FILES_MATCHING PATTERN "*.svg")
# The tags lintian would raise on purpose, each with its reason: only in the
# Debian package (cpack sets EL_DEBIAN_PACKAGE for its install), since
# nothing reads them in a plain `cmake --install` under another prefix.
install(CODE "
  if(EL_DEBIAN_PACKAGE)
    file(INSTALL ${PROJECT_SOURCE_DIR}/packaging/lintian-overrides
         DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/lintian/overrides\"
         RENAME endungslehrer PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  endif()")
