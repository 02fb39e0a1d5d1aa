# Makes the Windows installer and the zip from a Windows build's install rules:
#   cmake -DBUILD_DIR=... -DOUT_DIR=... -DVERSION=... -DVERSION_QUAD=... -DPUBLISHER=...
#         -DICON=... -DSTRIP=... -DNSIS_SCRIPT=... -P make_packages.cmake
# writes OUT_DIR/Tessarin-<version>-setup.exe and OUT_DIR/Tessarin-<version>-windows-x64.zip.
# The installer's list of files, and its uninstaller's, are made from what was installed, so
# that the uninstaller takes away exactly what the installer placed.
cmake_minimum_required(VERSION 3.25)
set(name Tessarin-${VERSION})
set(stage_root ${OUT_DIR}/stage)
set(stage ${stage_root}/${name})
file(REMOVE_RECURSE ${stage_root})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${stage}
  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

# Unstripped, the C++ runtime alone is 24 MB.
file(GLOB_RECURSE binaries ${stage}/*.exe ${stage}/*.dll)
foreach(binary IN LISTS binaries)
  execute_process(COMMAND ${STRIP} --strip-unneeded ${binary} COMMAND_ERROR_IS_FATAL ANY)
endforeach()

function(windows_path relative out)
  string(REPLACE "/" "\\" path "${relative}")
  set(${out} "${path}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${stage} ${stage}/*)
list(SORT files)
set(install_list "")
set(uninstall_list "")
set(folders "")
set(size 0)
set(current_folder "-")
foreach(file IN LISTS files)
  get_filename_component(folder "${file}" DIRECTORY)
  if(NOT folder STREQUAL current_folder)
    set(current_folder "${folder}")
    windows_path("${folder}" folder_path)
    string(APPEND install_list "SetOutPath \"$INSTDIR\\${folder_path}\"\n")
    # Every folder on the way, so that the uninstaller can take away those left empty.
    while(folder AND NOT folder IN_LIST folders)
      list(APPEND folders "${folder}")
      get_filename_component(folder "${folder}" DIRECTORY)
    endwhile()
  endif()
  windows_path("${file}" file_path)
  string(APPEND install_list "File \"${stage}/${file}\"\n")
  string(APPEND uninstall_list "Delete \"$INSTDIR\\${file_path}\"\n")
  file(SIZE ${stage}/${file} file_size)
  math(EXPR size "${size} + ${file_size}")
endforeach()
# Deepest folders first.
list(SORT folders ORDER DESCENDING)
foreach(folder IN LISTS folders)
  windows_path("${folder}" folder_path)
  string(APPEND uninstall_list "RMDir \"$INSTDIR\\${folder_path}\"\n")
endforeach()
string(REPLACE "$INSTDIR\\\"" "$INSTDIR\"" install_list "${install_list}")
file(WRITE ${stage_root}/files.nsh "${install_list}")
file(WRITE ${stage_root}/unfiles.nsh "${uninstall_list}")
math(EXPR size_kb "(${size} + 1023) / 1024")

set(installer ${OUT_DIR}/${name}-setup.exe)
execute_process(COMMAND makensis -V2 -DVERSION=${VERSION} -DVERSION_QUAD=${VERSION_QUAD}
    -DPUBLISHER=${PUBLISHER} -DICON=${ICON} -DFILES=${stage_root}/files.nsh
    -DUNFILES=${stage_root}/unfiles.nsh -DSIZE_KB=${size_kb} -DOUTFILE=${installer}
    ${NSIS_SCRIPT}
  COMMAND_ERROR_IS_FATAL ANY)

set(zip ${OUT_DIR}/${name}-windows-x64.zip)
file(REMOVE ${zip})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${zip} --format=zip ${name}
  WORKING_DIRECTORY ${stage_root} COMMAND_ERROR_IS_FATAL ANY)
message(STATUS "Made ${installer} and ${zip}")
