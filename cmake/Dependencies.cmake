# Everything comes from the system; scripts/packages.txt names the Debian packages.

find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(glm REQUIRED)
find_package(pugixml REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(CURL REQUIRED)
find_package(CLI11 REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer SDL2_ttf)
pkg_check_modules(FRIBIDI REQUIRED IMPORTED_TARGET fribidi)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(MINIZIP REQUIRED IMPORTED_TARGET minizip)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(CJSON REQUIRED IMPORTED_TARGET libcjson)
pkg_check_modules(RAPIDJSON REQUIRED IMPORTED_TARGET RapidJSON)

find_library(DSFMT_LIBRARY dSFMT-521 REQUIRED)
add_library(dSFMT INTERFACE)
target_link_libraries(dSFMT INTERFACE ${DSFMT_LIBRARY})
target_compile_definitions(dSFMT INTERFACE DSFMT_MEXP=521)
