# Writes OUTPUT, a C++ source that holds the game's prose and settings from the folder ASSETS.
file(GLOB text_files "${ASSETS}/text/*.txt")
set(texts "")
foreach(text_file IN LISTS text_files)
  file(READ "${text_file}" content)
  string(APPEND texts "${content}\n")
endforeach()
file(READ "${ASSETS}/settings.ini" settings)

file(WRITE "${OUTPUT}" "#include \"core/embedded.h\"
using namespace std::string_view_literals;
const std::string_view orvane::embedded::texts = R\"embedded(${texts})embedded\"sv;
const std::string_view orvane::embedded::settings = R\"embedded(${settings})embedded\"sv;
")
