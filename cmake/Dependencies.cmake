# What each build links: dSFMT (exponent 19937), libpng 1.6 with zlib, OpenGL and the platform.
# The Windows build takes dSFMT and libpng from the folder that tools/setup builds them into.
set(STIMORA_MINGW_DEPS ${CMAKE_CURRENT_LIST_DIR}/../.deps/mingw-w64)
get_filename_component(STIMORA_MINGW_DEPS ${STIMORA_MINGW_DEPS} ABSOLUTE)

function(stimora_imported_library name library include_dir)
  if(NOT EXISTS ${library})
    message(FATAL_ERROR "${library} is missing: run tools/setup first")
  endif()
  add_library(${name} STATIC IMPORTED GLOBAL)
  set_target_properties(${name} PROPERTIES IMPORTED_LOCATION ${library}
                                           INTERFACE_INCLUDE_DIRECTORIES ${include_dir})
endfunction()

add_library(Stimora::platform INTERFACE IMPORTED GLOBAL)

if(WIN32)
  # tools/setup writes the stamp last, once both libraries and their headers are in place.
  if(NOT EXISTS ${STIMORA_MINGW_DEPS}/stimora-deps.stamp)
    message(FATAL_ERROR "${STIMORA_MINGW_DEPS} is missing or incomplete: run tools/setup first")
  endif()
  stimora_imported_library(Stimora::dSFMT_lib ${STIMORA_MINGW_DEPS}/lib/libdSFMT.a ${STIMORA_MINGW_DEPS}/include)
  stimora_imported_library(Stimora::png16 ${STIMORA_MINGW_DEPS}/lib/libpng16.a ${STIMORA_MINGW_DEPS}/include)
  find_library(STIMORA_ZLIB NAMES libz.a z REQUIRED)
  set_property(TARGET Stimora::png16 APPEND PROPERTY INTERFACE_LINK_LIBRARIES ${STIMORA_ZLIB})
  set_property(TARGET Stimora::platform PROPERTY INTERFACE_LINK_LIBRARIES opengl32 gdi32 user32 advapi32)
else()
  find_library(STIMORA_DSFMT_LIBRARY NAMES dSFMT-19937 REQUIRED)
  find_path(STIMORA_DSFMT_INCLUDE dSFMT.h REQUIRED)
  stimora_imported_library(Stimora::dSFMT_lib ${STIMORA_DSFMT_LIBRARY} ${STIMORA_DSFMT_INCLUDE})
  find_package(PNG 1.6 REQUIRED)
  add_library(Stimora::png16 INTERFACE IMPORTED GLOBAL)
  set_property(TARGET Stimora::png16 PROPERTY INTERFACE_LINK_LIBRARIES PNG::PNG)
  set_property(TARGET Stimora::platform PROPERTY INTERFACE_LINK_LIBRARIES stimora_standin_mac)
endif()

add_library(Stimora::dSFMT INTERFACE IMPORTED GLOBAL)
set_property(TARGET Stimora::dSFMT PROPERTY INTERFACE_LINK_LIBRARIES Stimora::dSFMT_lib)
set_property(TARGET Stimora::dSFMT PROPERTY INTERFACE_COMPILE_DEFINITIONS DSFMT_MEXP=19937)
