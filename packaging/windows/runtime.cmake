# Where the DLLs that the Windows build's programs need come from: Qt's own folder and the
# MinGW runtime (libstdc++, libgcc, winpthread). Qt's deployment tool does not run on Linux, so
# the installer's DLLs are read from the programs' import tables (install_dlls.cmake) and found
# here; the Wine runs of the build and the tests find them here too.
set(TESSARIN_WINDOWS_DLL_DIRS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}")
foreach(runtime_dll libstdc++-6.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime_dll}
    OUTPUT_VARIABLE runtime_path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  if(NOT EXISTS "${runtime_path}")
    message(FATAL_ERROR "the MinGW runtime has no ${runtime_dll}")
  endif()
  get_filename_component(runtime_dir "${runtime_path}" DIRECTORY)
  get_filename_component(runtime_dir "${runtime_dir}" REALPATH)
  list(APPEND TESSARIN_WINDOWS_DLL_DIRS "${runtime_dir}")
endforeach()

# Qt's platform for the game and for every Qt program of the build and its tests. Qt's
# DirectWrite font engine draws the Chinese texts; Qt 6.4's older GDI engine lays out absurd
# widths, or crashes, where a bitmap-only colour font is installed.
set(TESSARIN_WINDOWS_QT_PLATFORM "windows:fontengine=directwrite")

# Every program of this build runs under Wine through wine-run: tests, test discovery and the
# build's own steps alike.
set(wine_prefix ${PROJECT_BINARY_DIR}/wine)
set(wine_prefix_script ${CMAKE_CURRENT_LIST_DIR}/wine_prefix.sh)
set(wine_path)
foreach(dir IN LISTS TESSARIN_WINDOWS_DLL_DIRS)
  string(APPEND wine_path "Z:${dir};")
endforeach()
string(REPLACE "/" "\\" wine_path "${wine_path}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.in ${PROJECT_BINARY_DIR}/wine-run @ONLY
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
                   WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_BINARY_DIR}/wine-run)
