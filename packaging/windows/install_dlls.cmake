# Puts beside the program the DLLs that it and its Qt plugins import, and those that these import
# in turn, read from their import tables with MinGW's objdump: Qt's deployment tool does not run
# on Linux, and CMake's own search looks for lower-cased names, which Linux's file names are not.
# A DLL found in none of the folders given is Windows' own. Included at install time with
#   objdump      MinGW's objdump
#   dll_dirs     the folders of Qt's DLLs and of the MinGW runtime
#   binaries     the installed program and plugins
#   destination  the program's folder
cmake_policy(VERSION 3.25)
set(queue ${binaries})
set(seen "")
while(queue)
  list(POP_FRONT queue binary)
  execute_process(COMMAND ${objdump} -p ${binary} OUTPUT_VARIABLE dump COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${dump}")
  foreach(import IN LISTS imports)
    string(REPLACE "DLL Name: " "" name "${import}")
    string(STRIP "${name}" name)
    if(name IN_LIST seen)
      continue()
    endif()
    list(APPEND seen "${name}")
    foreach(dir IN LISTS dll_dirs)
      if(EXISTS "${dir}/${name}")
        file(INSTALL "${dir}/${name}" DESTINATION "${destination}")
        list(APPEND queue "${dir}/${name}")
        break()
      endif()
    endforeach()
  endforeach()
endwhile()
