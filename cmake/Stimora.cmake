# stimora_add_program(NAME SOURCES...): a program of the framework. Its sources define
# `void stimora_main()` and include "stimora.h"; the platform entry (WinMain on Windows,
# main on the Mac) calls it after the framework's start-up.
function(stimora_add_program name)
  if(WIN32)
    add_executable(${name} WIN32 ${ARGN} $<TARGET_OBJECTS:stimora_entry>)
  else()
    add_executable(${name} ${ARGN} $<TARGET_OBJECTS:stimora_entry>)
  endif()
  target_link_libraries(${name} PRIVATE stimora)
  # A project that sets no build type compiles its own sources without optimisation, while the
  # framework they draw with is compiled as programs ship it: the program is optimised as the
  # framework is (its assertions stay).
  if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
    target_compile_options(${name} PRIVATE -O2 -g1)
  endif()
endfunction()
