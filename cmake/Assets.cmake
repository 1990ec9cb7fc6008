# The build's assets folder sits next to the executables: the repository's assets/ plus the font,
# copied from Debian's fonts-dejavu-core at configure time (the repository holds no font file).
set(UA_ASSETS_DIR ${UA_BIN_DIR}/assets)
set(UA_FONT_SOURCE /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
file(MAKE_DIRECTORY ${UA_ASSETS_DIR}/fonts)
if(EXISTS ${UA_FONT_SOURCE})
  file(COPY ${UA_FONT_SOURCE} DESTINATION ${UA_ASSETS_DIR}/fonts)
else()
  message(WARNING "${UA_FONT_SOURCE} is missing: run scripts/install-deps")
endif()
add_custom_target(ua_assets ALL
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/assets ${UA_ASSETS_DIR}
  COMMENT "Copying assets")
