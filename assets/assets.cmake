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

# Desktop integration: the menu entry, the software centre's metadata, and the icon in the
# hicolor theme at the sizes launchers ask for. The theme's 32 x 32 is the window icon itself.
install(FILES ${BULLS_ASSETS_DIR}/${BULLS_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${BULLS_ASSETS_DIR}/${BULLS_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${BULLS_ASSETS_DIR}/${BULLS_APP_ID}.png
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps)
foreach(size IN ITEMS 16 24 48 64 128 256)
  install(FILES ${BULLS_ASSETS_DIR}/hicolor/${size}x${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME ${BULLS_APP_ID}.png)
endforeach()
install(FILES ${BULLS_ASSETS_DIR}/hicolor/scalable.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  RENAME ${BULLS_APP_ID}.svg)

# Redrawing the pictures is rare and deliberate: `cmake --build DIR --target assets` rewrites the
# files above, which are then committed. The SVG is written by Qt SVG (qt6-svg-dev), which only
# this tool needs.
find_package(Qt6 6.4 QUIET COMPONENTS Svg)
if(TARGET Qt6::Svg)
  add_executable(make_assets EXCLUDE_FROM_ALL ${PROJECT_SOURCE_DIR}/tools/make_assets.cpp)
  target_link_libraries(make_assets PRIVATE Qt6::Gui Qt6::Svg bulls_warnings)
  add_custom_target(assets
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:make_assets> ${BULLS_ASSETS_DIR}
    DEPENDS make_assets
    COMMENT "Drawing the pictures and the icons into assets/"
    VERBATIM)
else()
  add_custom_target(assets
    COMMAND ${CMAKE_COMMAND} -E echo "Drawing the icons needs Qt SVG: apt-get install qt6-svg-dev"
    COMMAND ${CMAKE_COMMAND} -E false
    VERBATIM)
endif()
