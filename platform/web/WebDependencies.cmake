# What the desktop finds installed, for the page. Debian's emscripten has none of its ports, so the
# header-only libraries come from the host's include folder (each through its own link, so the host's
# C library headers stay out of the way) and zlib is a small stand-in over stb's zlib code.
set(ADV_HOST_INCLUDE "/usr/include" CACHE PATH "Where nlohmann/, CLI/, stb/, utf8cpp/ and rapidjson/ are found")
set(web_includes "${CMAKE_BINARY_DIR}/host-include")
file(MAKE_DIRECTORY "${web_includes}")
foreach(dir nlohmann CLI stb utf8cpp rapidjson)
  if(NOT EXISTS "${ADV_HOST_INCLUDE}/${dir}")
    message(FATAL_ERROR "${ADV_HOST_INCLUDE}/${dir} is missing (apt-get install nlohmann-json3-dev libcli11-dev libstb-dev libutfcpp-dev rapidjson-dev)")
  endif()
  file(CREATE_LINK "${ADV_HOST_INCLUDE}/${dir}" "${web_includes}/${dir}" SYMBOLIC)
endforeach()

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE "${web_includes}")
add_library(CLI11::CLI11 INTERFACE IMPORTED)
target_include_directories(CLI11::CLI11 SYSTEM INTERFACE "${web_includes}")
add_library(stb INTERFACE)
target_include_directories(stb SYSTEM INTERFACE "${web_includes}/stb")
add_library(utf8cpp INTERFACE IMPORTED)
target_include_directories(utf8cpp SYSTEM INTERFACE "${web_includes}/utf8cpp")
add_library(rapidjson INTERFACE IMPORTED)
target_include_directories(rapidjson SYSTEM INTERFACE "${web_includes}")

add_library(web_zlib STATIC "${CMAKE_CURRENT_LIST_DIR}/zlib/zlib.cpp")
target_include_directories(web_zlib PUBLIC "${CMAKE_CURRENT_LIST_DIR}/zlib")
target_link_libraries(web_zlib PRIVATE stb)
add_library(ZLIB::ZLIB ALIAS web_zlib)

set(ADV_BUILD_TESTS OFF CACHE BOOL "" FORCE)
set(ADV_BUILD_BENCH OFF CACHE BOOL "" FORCE)

# The game throws and catches (bad data files, fonts): keep C++ exceptions working in the module.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

