# SPDX-License-Identifier: GPL-3.0-or-later
# The libraries of a WebAssembly build, under the names the desktop's Debian packages give them.
# They were built for wasm from Debian's source packages by scripts/web-libraries.sh, into
# LL_WEB_PREFIX; emscripten's own ports (-sUSE_SDL=2 and the like) would download, so none is used.
if(NOT LL_WEB_PREFIX OR NOT EXISTS "${LL_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "The wasm libraries are not in LL_WEB_PREFIX (\"${LL_WEB_PREFIX}\"): "
                      "run scripts/setup.sh --web, or build with `make web`")
endif()

# emscripten's toolchain looks only inside its own sysroot, which has an SDL2 config of its own
# that asks for the downloading port: every library is named by its folder instead.
set(SDL2_DIR "${LL_WEB_PREFIX}/lib/cmake/SDL2")
set(SDL2_image_DIR "${LL_WEB_PREFIX}/lib/cmake/SDL2_image")
set(SDL2_ttf_DIR "${LL_WEB_PREFIX}/lib/cmake/SDL2_ttf")
set(box2d_DIR "${LL_WEB_PREFIX}/lib/cmake/box2d")
set(zstd_DIR "${LL_WEB_PREFIX}/lib/cmake/zstd")
set(FREETYPE_LIBRARY "${LL_WEB_PREFIX}/lib/libfreetype.a")
set(FREETYPE_INCLUDE_DIRS "${LL_WEB_PREFIX}/include/freetype2")

# SDL2_image reads PNG through its bundled stb, but its installed config still asks for libpng.
if(NOT TARGET PNG::PNG)
  add_library(PNG::PNG INTERFACE IMPORTED)
endif()

find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_image REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(box2d REQUIRED CONFIG)
find_package(zstd REQUIRED CONFIG)

# The static libraries' targets carry -static in their names; the engine links the desktop's.
foreach(pair "SDL2::SDL2=SDL2::SDL2-static" "SDL2_image::SDL2_image=SDL2_image::SDL2_image-static"
             "SDL2_ttf::SDL2_ttf=SDL2_ttf::SDL2_ttf-static" "zstd::libzstd_shared=zstd::libzstd_static")
  string(REPLACE "=" ";" names "${pair}")
  list(GET names 0 wanted)
  list(GET names 1 built)
  if(NOT TARGET ${wanted})
    add_library(${wanted} INTERFACE IMPORTED)
    set_target_properties(${wanted} PROPERTIES INTERFACE_LINK_LIBRARIES ${built})
  endif()
endforeach()

# glm, nlohmann-json and CLI11 are headers only: Debian's, copied into the prefix, so that no folder of
# the desktop's system headers is ever on a wasm compiler's path.
foreach(pair "glm::glm=glm" "nlohmann_json::nlohmann_json=nlohmann" "CLI11::CLI11=CLI")
  string(REPLACE "=" ";" names "${pair}")
  list(GET names 0 target)
  list(GET names 1 folder)
  if(NOT EXISTS "${LL_WEB_PREFIX}/include/${folder}")
    message(FATAL_ERROR "${LL_WEB_PREFIX}/include/${folder} is missing: run scripts/setup.sh --web")
  endif()
  add_library(${target} INTERFACE IMPORTED)
  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${LL_WEB_PREFIX}/include")
endforeach()
