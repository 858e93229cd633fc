# The page: the game session and the script driver from the headless front-end, the canvas surface
# and the page loop, linked into adventure.js/.wasm with the data and fonts packed beside them in page/.

file(GLOB web_sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/web/*.cpp")
set(page_dir "${CMAKE_BINARY_DIR}/page")
add_executable(adventure ${web_sources})
target_link_libraries(adventure PRIVATE frontends_headless frontends_render platform_web)
set_target_properties(adventure PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${page_dir}")

# Only the fonts the game's texts use (every text is in the sans family; a test keeps it so).
set(web_fonts DejaVuSans DejaVuSans-Bold)
# SHELL: keeps each option with its value (CMake folds repeated options otherwise).
# The window's compose table (data/input) stays out: the browser composes typed text itself.
set(pack "SHELL:--preload-file ${ADV_DATA_DIR}@/data" "SHELL:--exclude-file *.md" "SHELL:--exclude-file */input/*")
# The music stays out of the packed data, which the first frame waits for: the page fetches it from
# sounds/ once the game runs (sounds.json marks which sounds are music).
file(READ "${ADV_DATA_DIR}/sounds.json" sound_table)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${ADV_DATA_DIR}/sounds.json")
string(JSON sound_count LENGTH "${sound_table}" sounds)
math(EXPR sound_last "${sound_count} - 1")
set(page_music "")
foreach(i RANGE ${sound_last})
  string(JSON sound_name MEMBER "${sound_table}" sounds ${i})
  string(JSON sound_is_music ERROR_VARIABLE no_music GET "${sound_table}" sounds "${sound_name}" music)
  if(sound_is_music STREQUAL "ON")
    list(APPEND pack "SHELL:--exclude-file *sounds/${sound_name}.ogg")
    list(APPEND page_music "${ADV_DATA_DIR}/sounds/${sound_name}.ogg")
  endif()
endforeach()
foreach(font ${web_fonts})
  list(APPEND pack "SHELL:--preload-file ${ADV_FONT_DIR}/${font}.ttf@/fonts/${font}.ttf")
endforeach()
target_link_options(adventure PRIVATE
  ${pack}
  "SHELL:--pre-js ${CMAKE_CURRENT_SOURCE_DIR}/web/storage.js"
  "SHELL:--pre-js ${CMAKE_CURRENT_SOURCE_DIR}/web/pre.js"
  "-sALLOW_MEMORY_GROWTH=1"
  "-sFORCE_FILESYSTEM=1"
  "-sEXIT_RUNTIME=0"
  "-sEXPORTED_RUNTIME_METHODS=['FS','ccall','cwrap','UTF8ToString']"
  "-sEXPORTED_FUNCTIONS=['_main','_malloc','_free']")
set_property(TARGET adventure APPEND PROPERTY LINK_DEPENDS
  "${CMAKE_CURRENT_SOURCE_DIR}/web/pre.js" "${CMAKE_CURRENT_SOURCE_DIR}/web/storage.js"
  "${CMAKE_CURRENT_SOURCE_DIR}/web/index.html")

# The page around the module, with the files' sizes for its progress bar, and every file also
# compressed beside it (.br, .gz).
find_program(ADV_NODE node REQUIRED)
add_custom_command(TARGET adventure POST_BUILD
  COMMAND "${CMAKE_COMMAND}" -E make_directory "${page_dir}/sounds"
  COMMAND "${CMAKE_COMMAND}" -E copy_if_different ${page_music} "${page_dir}/sounds/"
  COMMAND "${ADV_NODE}" "${CMAKE_CURRENT_SOURCE_DIR}/web/pack.js" "${CMAKE_CURRENT_SOURCE_DIR}/web/index.html"
          "${CMAKE_CURRENT_SOURCE_DIR}/desktop/adventure.svg" "${page_dir}")
