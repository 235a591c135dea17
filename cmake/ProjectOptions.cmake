# SPDX-License-Identifier: GPL-3.0-or-later
# One place that decides how every target of ours is compiled: warnings,
# warnings-as-errors and the sanitizers are set per target, never globally.
function(ll_configure_target target)
  # Sign conversions between sizes, indices and counts are everywhere in container code and are
  # not warned; -Wconversion still catches every narrowing one.
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion
    -Wnon-virtual-dtor -Woverloaded-virtual)
  # GCC 12 at -O3 reports overlapping copies inside libstdc++'s own `"text" + std::string` (a known
  # false alarm of that compiler); a Release build with warnings as errors must still build.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  if(LL_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(LL_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
  if(LL_FUZZ)
    # Coverage for the fuzzer in every library; only the fuzz targets link libFuzzer's main.
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                                             -fno-sanitize-recover=undefined)
  endif()
endfunction()

# Libraries are linked into sanitized executables; the executables carry the
# link flag, the libraries only need the compile flags (set above).
