# The browser build (emscripten, through scripts/web): the engine layer and the game as natively,
# the GL renderer on WebGL2, and the browser's own backend (src/Platform/Backends/Web) in place of
# the desktop window. No tests, tools or benchmarks: those run natively.

# Debian's emscripten downloads no ports and must never see /usr/include, whose glibc headers clash
# with its own libc: the header-only libraries are reached through a folder that holds only them.
set(HEXHOLD_WEB_HEADERS ${CMAKE_BINARY_DIR}/header-only)
file(MAKE_DIRECTORY ${HEXHOLD_WEB_HEADERS})
foreach(library nlohmann fmt glm stb)
  if(NOT EXISTS /usr/include/${library})
    message(FATAL_ERROR "/usr/include/${library} is missing: run scripts/setup")
  endif()
  file(CREATE_LINK /usr/include/${library} ${HEXHOLD_WEB_HEADERS}/${library} SYMBOLIC)
endforeach()
add_library(hexhold_header_only INTERFACE)
target_include_directories(hexhold_header_only SYSTEM INTERFACE ${HEXHOLD_WEB_HEADERS} ${HEXHOLD_WEB_HEADERS}/stb)
target_compile_definitions(hexhold_header_only INTERFACE FMT_HEADER_ONLY=1)

# libc++ 13 has coroutines only as std::experimental (Platform/Coroutine.h), and clang 14 warns at
# every coroutine that this goes away in LLVM 15.
add_compile_options(-Wno-deprecated-experimental-coroutine)
# A routine that awaits another hands over to it and back by a tail call (symmetric transfer),
# which WebAssembly has only with its tail-call feature (Chrome 112, Firefox 121, Safari 18.2).
add_compile_options(-mtail-call)
add_link_options(-mtail-call)

file(GLOB_RECURSE PLATFORM_SOURCES CONFIGURE_DEPENDS src/Platform/*.cpp)
list(FILTER PLATFORM_SOURCES EXCLUDE REGEX "/Backends/")
add_library(hexhold_platform STATIC ${PLATFORM_SOURCES})
target_include_directories(hexhold_platform PUBLIC src)
target_compile_definitions(hexhold_platform PUBLIC HEXHOLD_ASSETS_DIR="/assets")
target_link_libraries(hexhold_platform PUBLIC hexhold_header_only)

file(GLOB_RECURSE GAME_SOURCES CONFIGURE_DEPENDS src/*.cpp)
list(FILTER GAME_SOURCES EXCLUDE REGEX "/src/Platform/")
add_library(hexhold_game STATIC ${GAME_SOURCES})
target_link_libraries(hexhold_game PUBLIC hexhold_platform)

# The headers most files include, parsed once: em++ spends most of each file on them.
target_precompile_headers(hexhold_platform PRIVATE
  <algorithm> <functional> <map> <memory> <string> <unordered_map> <vector>
  <nlohmann/json.hpp> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
target_precompile_headers(hexhold_game REUSE_FROM hexhold_platform)

# The desktop's GL renderer, text and OpenAL device as they are; the page replaces the window's
# factory (GlBackend.cpp) with its own.
file(GLOB GL_SOURCES CONFIGURE_DEPENDS src/Platform/Backends/Gl/*.cpp src/Platform/Backends/Web/*.cpp)
list(FILTER GL_SOURCES EXCLUDE REGEX "/Gl/GlBackend.cpp$")
add_library(hexhold_gl STATIC ${GL_SOURCES})
target_link_libraries(hexhold_gl PUBLIC hexhold_platform)
target_compile_definitions(hexhold_gl PUBLIC HEXHOLD_HAS_GL=1)

set(HEXHOLD_WEB_SITE ${CMAKE_SOURCE_DIR}/build/web CACHE PATH "Where the page and its files are written")
set(HEXHOLD_FONTS /usr/share/fonts/truetype/dejavu)

# A program as a page in `site`: hexhold.js, .wasm and .data (the assets and the font) beside our
# own index.html.
function(hexhold_web_page target site)
  target_link_libraries(${target} PRIVATE hexhold_game hexhold_gl)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME hexhold SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${site})
  target_link_options(${target} PRIVATE
    -sUSE_GLFW=3 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -lopenal -lidbfs.js
    -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web
    "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/pre.js"
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
    # The font where the text renderer looks for it on Debian.
    "SHELL:--preload-file ${HEXHOLD_FONTS}/DejaVuSans.ttf@${HEXHOLD_FONTS}/DejaVuSans.ttf"
    "SHELL:--preload-file ${HEXHOLD_FONTS}/DejaVuSans-Bold.ttf@${HEXHOLD_FONTS}/DejaVuSans-Bold.ttf")
  file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/pre.js ${asset_files})
  # The page is copied whenever it changes, without the program being linked again.
  add_custom_command(OUTPUT ${site}/index.html
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/web/index.html ${site}/index.html
    DEPENDS ${CMAKE_SOURCE_DIR}/web/index.html)
  add_custom_target(${target}_page DEPENDS ${site}/index.html)
  add_dependencies(${target} ${target}_page)
endfunction()

add_executable(hexhold apps/hexhold/main.cpp)
hexhold_web_page(hexhold ${HEXHOLD_WEB_SITE})

# The render benchmark's scene as a page (scripts/web --bench), built only when asked for.
add_executable(render_bench EXCLUDE_FROM_ALL web/bench/RenderBench.cpp)
target_include_directories(render_bench PRIVATE bench)
hexhold_web_page(render_bench ${CMAKE_SOURCE_DIR}/build/web-bench)
