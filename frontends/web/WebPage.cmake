# The page: the game session and the script driver from the headless front-end, the canvas surface
# and the page loop, linked into adventure.js/.wasm with the data and fonts packed beside them in page/.

file(GLOB web_sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/web/*.cpp")
set(page_dir "${CMAKE_BINARY_DIR}/page")
add_executable(adventure ${web_sources})
target_link_libraries(adventure PRIVATE frontends_headless frontends_render platform_web)
set_target_properties(adventure PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${page_dir}")

set(web_fonts DejaVuSans DejaVuSans-Bold DejaVuSerif DejaVuSerif-Bold DejaVuSansMono DejaVuSansMono-Bold)
# SHELL: keeps each option with its value (CMake folds repeated options otherwise).
set(pack "SHELL:--preload-file ${ADV_DATA_DIR}@/data" "SHELL:--exclude-file *.md")
foreach(font ${web_fonts})
  list(APPEND pack "SHELL:--preload-file ${ADV_FONT_DIR}/${font}.ttf@/fonts/${font}.ttf")
endforeach()
target_link_options(adventure PRIVATE
  ${pack}
  "SHELL:--pre-js ${CMAKE_CURRENT_SOURCE_DIR}/web/pre.js"
  "-lidbfs.js"
  "-sALLOW_MEMORY_GROWTH=1"
  "-sFORCE_FILESYSTEM=1"
  "-sEXIT_RUNTIME=0"
  "-sEXPORTED_RUNTIME_METHODS=['FS','ccall','cwrap','UTF8ToString']"
  "-sEXPORTED_FUNCTIONS=['_main','_malloc','_free']")
set_property(TARGET adventure APPEND PROPERTY LINK_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/web/pre.js")

# The page around the module.
add_custom_command(TARGET adventure POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy "${CMAKE_CURRENT_SOURCE_DIR}/web/index.html" "${page_dir}/index.html")
