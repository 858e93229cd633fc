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
set(pack "SHELL:--preload-file ${ADV_DATA_DIR}@/data" "SHELL:--exclude-file *.md")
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
  COMMAND "${ADV_NODE}" "${CMAKE_CURRENT_SOURCE_DIR}/web/pack.js" "${CMAKE_CURRENT_SOURCE_DIR}/web/index.html"
          "${CMAKE_CURRENT_SOURCE_DIR}/desktop/adventure.svg" "${page_dir}")
