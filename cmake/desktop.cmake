# The desktop backend, the game on it, and orvane-drive.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer vorbisfile)
find_package(Threads REQUIRED)
find_package(CLI11 REQUIRED)
find_package(nlohmann_json REQUIRED)

# What the desktop does with its processes needs no SDL, but only the desktop has it.
file(GLOB sdl_sources CONFIGURE_DEPENDS src/platform/sdl/*.cpp src/platform/desktop/*.cpp)
add_library(orvane_sdl STATIC ${sdl_sources})
target_include_directories(orvane_sdl PUBLIC src)
target_link_libraries(orvane_sdl PUBLIC PkgConfig::SDL Threads::Threads)

add_executable(orvane src/app/desktop/main.cpp)
target_compile_definitions(orvane PRIVATE ORVANE_VERSION="${PROJECT_VERSION}")
target_link_libraries(orvane PRIVATE orvane_game orvane_sdl CLI11::CLI11)

add_library(orvane_driver STATIC tools/drive/commands.cpp tools/drive/headless_game.cpp)
target_include_directories(orvane_driver PUBLIC tools)
target_link_libraries(orvane_driver PUBLIC orvane_sdl PRIVATE nlohmann_json::nlohmann_json)

add_executable(orvane-drive tools/drive/main.cpp)
target_link_libraries(orvane-drive PRIVATE orvane_game orvane_driver CLI11::CLI11)
