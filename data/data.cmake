# What every install carries beside the programs: the manual pages (section 6, in English and
# in Russian), the copyright and the changelog in the package's documents. The pages and the
# changelog are installed compressed, as man and Debian read them; gzip -9n keeps no file name
# and no time in the output, so the same text always gives the same bytes.
find_program(BULLS_GZIP gzip REQUIRED)
set(BULLS_DATA_DIR ${PROJECT_SOURCE_DIR}/data)

set(bulls_compressed)
foreach(file IN ITEMS man/bulls-and-cows.6 man/bulls-bench.6 man/ru/bulls-and-cows.6
                      man/ru/bulls-bench.6 changelog)
  set(copy ${PROJECT_BINARY_DIR}/data/${file})
  add_custom_command(OUTPUT ${copy}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${BULLS_DATA_DIR}/${file} ${copy}
    COMMAND ${BULLS_GZIP} -9nf ${copy}
    DEPENDS ${BULLS_DATA_DIR}/${file}
    COMMENT "Compressing ${file}"
    VERBATIM)
  list(APPEND bulls_compressed ${copy}.gz)
endforeach()
add_custom_target(bulls_documents ALL DEPENDS ${bulls_compressed})

set(bulls_out ${PROJECT_BINARY_DIR}/data)
install(FILES ${bulls_out}/man/bulls-and-cows.6.gz ${bulls_out}/man/bulls-bench.6.gz
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${bulls_out}/man/ru/bulls-and-cows.6.gz ${bulls_out}/man/ru/bulls-bench.6.gz
  DESTINATION ${CMAKE_INSTALL_MANDIR}/ru/man6)
install(FILES ${BULLS_DATA_DIR}/copyright ${bulls_out}/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/bulls-and-cows)
