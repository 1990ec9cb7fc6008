# Warnings for our own code, always as errors. Both compilers agree on sign conversions:
# clang's -Wconversion implies -Wsign-conversion, g++'s does not, so it is named too.
add_library(ua_warnings INTERFACE)
target_compile_options(ua_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion -Werror)
# g++ 12 at -O3 reports an impossible overlap inside the standard library's `"text" + std::string` (its
# -Wrestrict analysis of the inlined string code is wrong there); the debug tree, clang and em++ keep the
# check, so real overlaps are still caught.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(ua_warnings INTERFACE $<$<CONFIG:Release>:-Wno-restrict>)
endif()

# The same arithmetic everywhere: no fused multiply-add, no fast math, no native tuning.
add_compile_options(-ffp-contract=off)
if(EMSCRIPTEN)
  add_compile_options(-fexceptions)
  # The runner under node adds the host's files and a real exit (src/apps/undead-avenue-cli); the page
  # has neither.
  add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1)
endif()

# Adds the folder's sources to a target, picked up by glob so a new file needs no edit here.
function(ua_glob_sources target dir)
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  target_sources(${target} PRIVATE ${_srcs})
endfunction()
