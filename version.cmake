# The release, named once: its version, the day it is released (YYYY-MM-DD) and the name the
# windows show with the version. The project takes them from here: the program's header
# version.h, the manual page, the AppStream release, the Debian change log entry and package.
set(TESSARIN_VERSION 6.0)
set(TESSARIN_RELEASE_DATE 2026-12-13)
set(TESSARIN_NAME_WITH_VERSION "Tessarin ${TESSARIN_VERSION}版")

# For the scripts, which look for the game window by its title:
#   cmake -DPRINT=NAME_WITH_VERSION -P version.cmake   (or VERSION, RELEASE_DATE)
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  if(NOT DEFINED TESSARIN_${PRINT})
    message(FATAL_ERROR "PRINT names none of NAME_WITH_VERSION, VERSION, RELEASE_DATE")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${TESSARIN_${PRINT}}")
endif()
