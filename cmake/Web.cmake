# The web build's libraries: the static ones scripts/web-libraries builds from Debian's sources into one
# prefix (HOUSEWORK_WEB_LIBS), under the names the desktop build gets from pkg-config, so the engine's
# link list reads the same. WebGL (GL ES 2.0), the browser's input and Web Audio need no library.
set(HOUSEWORK_WEB_LIBS "" CACHE PATH "Prefix of the native libraries built for the web (scripts/web-libraries)")
if(NOT HOUSEWORK_WEB_LIBS OR NOT EXISTS "${HOUSEWORK_WEB_LIBS}/.complete")
  message(FATAL_ERROR "HOUSEWORK_WEB_LIBS must name the prefix scripts/web-libraries prints")
endif()

function(housework_web_library name)
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set(files)
  foreach(lib ${ARGN})
    if(NOT EXISTS "${HOUSEWORK_WEB_LIBS}/lib/${lib}")
      message(FATAL_ERROR "${HOUSEWORK_WEB_LIBS}/lib/${lib} is missing: run scripts/web-libraries")
    endif()
    list(APPEND files "${HOUSEWORK_WEB_LIBS}/lib/${lib}")
  endforeach()
  set_target_properties(${name} PROPERTIES INTERFACE_LINK_LIBRARIES "${files}")
  target_include_directories(${name} SYSTEM INTERFACE "${HOUSEWORK_WEB_LIBS}/include")
endfunction()

housework_web_library(PkgConfig::ZLIB libz.a)
housework_web_library(PkgConfig::LIBPNG libpng16.a libz.a)
housework_web_library(PkgConfig::LIBJPEG libjpeg.a)
housework_web_library(PkgConfig::PUGIXML libpugixml.a)
housework_web_library(PkgConfig::FREETYPE libfreetype.a)
target_include_directories(PkgConfig::FREETYPE SYSTEM INTERFACE "${HOUSEWORK_WEB_LIBS}/include/freetype2")
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE "${HOUSEWORK_WEB_LIBS}/include")
