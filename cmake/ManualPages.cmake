# Manual pages: roff kept beside the code of the program they describe,
# installed gzipped into man1 (gzip -9n: no name or time stamp inside, so the
# package comes out the same on every build).
function(yuelin_manual_page page)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${page}.gz)
  add_custom_command(OUTPUT ${out}
    COMMAND gzip -9n -c ${CMAKE_CURRENT_SOURCE_DIR}/${page} > ${out}
    DEPENDS ${page}
    COMMENT "Compressing the manual page ${page}")
  add_custom_target(manual_page_${page} ALL DEPENDS ${out})
  install(FILES ${out} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()
