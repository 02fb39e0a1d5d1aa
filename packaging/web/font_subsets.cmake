# The Chinese faces a browser build carries: Debian's Noto Sans CJK SC and Noto Serif CJK SC cut
# down at build time to the characters of the program's sources (subset_fonts.py), with
# fontTools under Debian's own Python.
find_program(TESSARIN_FONT_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
set(TESSARIN_FONT_SUBSETTER ${CMAKE_CURRENT_LIST_DIR}/subset_fonts.py)

# Whether fontTools is there to make the subsets.
function(tessarin_can_subset_fonts out)
  set(can OFF)
  if(TESSARIN_FONT_PYTHON)
    execute_process(COMMAND ${TESSARIN_FONT_PYTHON} -c "import fontTools.subset"
      RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
    if(status EQUAL 0)
      set(can ON)
    endif()
  endif()
  set(${out} ${can} PARENT_SCOPE)
endfunction()

# Makes the two subsets in `dir` and names their files in `out`; a target of this directory
# must depend on them.
function(tessarin_font_subsets dir out)
  file(GLOB sources CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/rules/*.cpp ${PROJECT_SOURCE_DIR}/rules/*.h
    ${PROJECT_SOURCE_DIR}/assets/*.cpp ${PROJECT_SOURCE_DIR}/assets/*.h
    ${PROJECT_SOURCE_DIR}/companions/*.cpp ${PROJECT_SOURCE_DIR}/companions/*.h
    ${PROJECT_SOURCE_DIR}/window/*.cpp ${PROJECT_SOURCE_DIR}/window/*.h
    ${PROJECT_SOURCE_DIR}/app/*.cpp ${PROJECT_SOURCE_DIR}/app/*.h)
  list(APPEND sources ${PROJECT_SOURCE_DIR}/version.cmake)
  set(fonts ${dir}/NotoSansCJKsc-Regular.otf ${dir}/NotoSerifCJKsc-Regular.otf)
  add_custom_command(OUTPUT ${fonts}
    COMMAND ${TESSARIN_FONT_PYTHON} ${TESSARIN_FONT_SUBSETTER} ${dir} ${sources}
    DEPENDS ${TESSARIN_FONT_SUBSETTER} ${sources}
    COMMENT "Cutting the Chinese faces down to the program's characters"
    VERBATIM)
  set(${out} ${fonts} PARENT_SCOPE)
endfunction()
