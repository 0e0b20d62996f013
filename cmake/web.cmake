# The browser version: plain static files in the folder ORVANE_SITE.
set(ORVANE_SITE ${PROJECT_BINARY_DIR}/site CACHE PATH "Where the browser version goes")
# The page's side of the web platform, a library for each concern (see browser.h).
set(browser_libraries canvas.js pictures.js sound.js workers.js saves.js failure.js start.js)
list(TRANSFORM browser_libraries PREPEND ${PROJECT_SOURCE_DIR}/src/platform/web/)
list(TRANSFORM browser_libraries PREPEND "SHELL:--js-library " OUTPUT_VARIABLE browser_options)

add_executable(orvane src/app/web/main.cpp src/platform/web/web_platform.cpp)
target_link_libraries(orvane PRIVATE orvane_game)
target_link_options(orvane PRIVATE ${browser_options} -sENVIRONMENT=web -sFILESYSTEM=0
                    -sALLOW_MEMORY_GROWTH=1 -sEXPORTED_FUNCTIONS=_main,_malloc,_free,_orvane_exception_message)
# The program's name, which the page loads and the service worker keeps with its wasm as one build (tools/offline.mjs
# finds them in the site).
set(ORVANE_PROGRAM orvane)
set_target_properties(orvane PROPERTIES OUTPUT_NAME ${ORVANE_PROGRAM} RUNTIME_OUTPUT_DIRECTORY ${ORVANE_SITE}
                                        LINK_DEPENDS "${browser_libraries}")

configure_file(src/app/web/index.html ${ORVANE_SITE}/index.html @ONLY)
configure_file(src/app/web/manifest.webmanifest ${ORVANE_SITE}/manifest.webmanifest COPYONLY)
configure_file(CREDITS.md ${ORVANE_SITE}/CREDITS.md COPYONLY)
add_custom_target(
  site ALL
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_BINARY_DIR}/assets ${ORVANE_SITE}/assets
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_BINARY_DIR}/browser-assets ${ORVANE_SITE}/assets)
add_dependencies(site assets)

# Last, once every file is in place: the service worker, bundled with its libraries and the list of the files it keeps.
find_program(NODE node REQUIRED)
add_custom_target(
  offline ALL
  COMMAND ${NODE} ${PROJECT_SOURCE_DIR}/tools/offline.mjs ${PROJECT_SOURCE_DIR}/src/app/web/service-worker.js ${ORVANE_SITE}
  COMMENT "Listing the site's files for the service worker")
add_dependencies(offline site orvane)
