# The manual pages, section 6, in English and in Russian. Installed as written: the Debian
# package compresses them (dh_compress), and man reads them either way.
set(BULLS_DATA_DIR ${PROJECT_SOURCE_DIR}/data)
install(FILES ${BULLS_DATA_DIR}/man/bulls-and-cows.6 ${BULLS_DATA_DIR}/man/bulls-bench.6
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${BULLS_DATA_DIR}/man/ru/bulls-and-cows.6 ${BULLS_DATA_DIR}/man/ru/bulls-bench.6
  DESTINATION ${CMAKE_INSTALL_MANDIR}/ru/man6)
