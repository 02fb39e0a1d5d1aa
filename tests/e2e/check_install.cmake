# Installs the built project into an empty prefix, as a packager would, and checks that a
# desktop finds the game there: the program, its desktop entry, its icon in every size, its
# AppStream metadata and its manual page, and that these name the release given.
#
# cmake -DBUILD_DIR=<build> -DPREFIX=<empty folder> -DVERSION=<version> -DRELEASE_DATE=<date>
#       -P check_install.cmake
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result)
  message(FATAL_ERROR "cmake --install failed:\n${output}")
endif()

set(program "${PREFIX}/bin/tessarin")
if(NOT EXISTS "${program}" OR IS_DIRECTORY "${program}")
  message(FATAL_ERROR "no program at ${program}")
endif()

foreach(size 16 32 48 64 128 256)
  set(icon "${PREFIX}/share/icons/hicolor/${size}x${size}/apps/tessarin.png")
  if(NOT EXISTS "${icon}")
    message(FATAL_ERROR "no icon at ${icon}")
  endif()
  # A PNG starts with its signature and the IHDR chunk: width and height at bytes 16 and 20.
  file(READ "${icon}" signature HEX LIMIT 8)
  file(READ "${icon}" width_hex HEX OFFSET 16 LIMIT 4)
  file(READ "${icon}" height_hex HEX OFFSET 20 LIMIT 4)
  math(EXPR width "0x${width_hex}")
  math(EXPR height "0x${height_hex}")
  if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT width EQUAL size OR NOT height EQUAL size)
    message(FATAL_ERROR "${icon} is not a ${size} x ${size} PNG (${width} x ${height})")
  endif()
endforeach()

set(entry "${PREFIX}/share/applications/org.example.tessarin.desktop")
if(NOT EXISTS "${entry}")
  message(FATAL_ERROR "no desktop entry at ${entry}")
endif()
file(STRINGS "${entry}" lines ENCODING UTF-8)
foreach(wanted "Type=Application" "Name=Tessarin" "Exec=tessarin" "Icon=tessarin"
               "Categories=Game;LogicGame;")
  if(NOT wanted IN_LIST lines)
    message(FATAL_ERROR "the desktop entry lacks the line ${wanted}")
  endif()
endforeach()
list(FILTER lines INCLUDE REGEX "^GenericName\\[zh_CN\\]=.")
if(NOT lines)
  message(FATAL_ERROR "the desktop entry has no Chinese generic name")
endif()

find_program(validate desktop-file-validate REQUIRED)
execute_process(COMMAND "${validate}" "${entry}" RESULT_VARIABLE result
                OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result OR output MATCHES "error")
  message(FATAL_ERROR "desktop-file-validate rejects the entry:\n${output}")
endif()

foreach(file metainfo/org.example.tessarin.metainfo.xml man/man6/tessarin.6.gz
             doc/tessarin/copyright doc/tessarin/changelog.gz)
  if(NOT EXISTS "${PREFIX}/share/${file}")
    message(FATAL_ERROR "no ${file} in ${PREFIX}/share")
  endif()
endforeach()

execute_process(COMMAND "${CMAKE_CURRENT_LIST_DIR}/check_release.sh" "${PREFIX}/share" "${VERSION}"
                        "${RELEASE_DATE}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result)
  message(FATAL_ERROR "the installed documents do not name release ${VERSION} of ${RELEASE_DATE}:\n${output}")
endif()

message(STATUS "installed: ${program}, ${entry}, the icon in 6 sizes, the metadata and the manual")
