# The pictures and the icon, drawn by tools/make_assets.cpp and committed here; embedded in
# bulls_ui so that the windows need no files at run time.
set(BULLS_ASSETS_DIR ${PROJECT_SOURCE_DIR}/assets)
set(BULLS_APP_ID example.tovilark.BullsAndCows)

qt_add_resources(bulls_ui bulls_assets
  PREFIX /
  BASE ${PROJECT_SOURCE_DIR}
  FILES
    ${BULLS_ASSETS_DIR}/picture1.jpg
    ${BULLS_ASSETS_DIR}/picture2.jpg
    ${BULLS_ASSETS_DIR}/picture3.jpg
    ${BULLS_ASSETS_DIR}/banner.jpg
    ${BULLS_ASSETS_DIR}/bulls-and-cows.ico)

# Desktop integration: the menu entry and the icon in the hicolor theme.
install(FILES ${BULLS_ASSETS_DIR}/${BULLS_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${BULLS_ASSETS_DIR}/${BULLS_APP_ID}.png
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps)

# Redrawing the pictures is rare and deliberate: `cmake --build DIR --target assets` rewrites the
# files above, which are then committed.
add_executable(make_assets EXCLUDE_FROM_ALL ${PROJECT_SOURCE_DIR}/tools/make_assets.cpp)
target_link_libraries(make_assets PRIVATE Qt6::Gui bulls_warnings)
add_custom_target(assets
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:make_assets> ${BULLS_ASSETS_DIR}
  DEPENDS make_assets
  COMMENT "Drawing the pictures and the icon into assets/"
  VERBATIM)
