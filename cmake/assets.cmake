# The prose that is compiled in, and the bake of pictures, fonts and sound into assets/ beside the programs,
# and of what only the browser version uses into browser-assets/.
file(GLOB text_files CONFIGURE_DEPENDS assets/text/*.txt)
add_custom_command(
  OUTPUT embedded.cpp
  COMMAND ${CMAKE_COMMAND} -DASSETS=${PROJECT_SOURCE_DIR}/assets -DOUTPUT=embedded.cpp -P
          ${PROJECT_SOURCE_DIR}/cmake/embed.cmake
  DEPENDS ${text_files} assets/settings.ini cmake/embed.cmake
  COMMENT "Embedding the texts")

if(ORVANE_ASSETS_FROM)
  file(CREATE_LINK ${ORVANE_ASSETS_FROM} ${PROJECT_BINARY_DIR}/assets SYMBOLIC)
  get_filename_component(assets_beside ${ORVANE_ASSETS_FROM} DIRECTORY)
  file(CREATE_LINK ${assets_beside}/browser-assets ${PROJECT_BINARY_DIR}/browser-assets SYMBOLIC)
  add_custom_target(assets)
else()
  find_program(NODE node REQUIRED)
  file(GLOB_RECURSE bake_sources CONFIGURE_DEPENDS tools/bake/* assets/pictures/* assets/sounds/* assets/music/*)
  add_custom_command(
    OUTPUT assets.ledger.json
    COMMAND ${NODE} ${PROJECT_SOURCE_DIR}/tools/bake/bake.mjs ${PROJECT_BINARY_DIR}/assets
    DEPENDS ${bake_sources} src/ui/pictures.h package-lock.json
    COMMENT "Baking pictures, fonts and sound")
  add_custom_target(assets ALL DEPENDS assets.ledger.json)
endif()
