# One place that decides how every target of ours is compiled: warnings,
# warnings-as-errors and the sanitizers are set per target, never globally.
function(ll_configure_target target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
    -Wnon-virtual-dtor -Woverloaded-virtual
    -Wno-sign-conversion)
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
