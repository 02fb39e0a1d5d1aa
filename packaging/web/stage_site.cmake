# Stages the web site (see CMakeLists.txt): run with -P by the web_site target.
file(REMOVE_RECURSE ${SITE})
file(MAKE_DIRECTORY ${SITE}/licenses)
file(COPY ${APP_DIR}/tessarin.js ${APP_DIR}/tessarin.wasm ${APP_DIR}/qtloader.js
          ${PAGE_DIR}/page.js ${PAGE_DIR}/page.css DESTINATION ${SITE})
file(COPY_FILE ${ICON_DIR}/32x32/apps/tessarin.png ${SITE}/icon-32.png)
file(COPY_FILE ${ICON_DIR}/180x180/apps/tessarin.png ${SITE}/icon-180.png)
file(COPY ${QT_LICENSES}/ DESTINATION ${SITE}/licenses/qt)
file(COPY_FILE /usr/share/doc/fonts-noto-cjk/copyright ${SITE}/licenses/fonts-noto-cjk.txt)
# The tile pictures are Noto Color Emoji's bitmaps, under the font's licence.
file(COPY_FILE /usr/share/doc/fonts-noto-color-emoji/copyright
  ${SITE}/licenses/fonts-noto-color-emoji.txt)

# The page shows the download's share: it needs the program's size before the first byte, as a
# compressed transfer gives no uncompressed length.
file(SIZE ${SITE}/tessarin.wasm WASM_BYTES)
configure_file(${PAGE_DIR}/index.html.in ${SITE}/index.html @ONLY)

# Precompressed copies for servers that send them as they are, where they save a tenth or more.
foreach(name tessarin.wasm tessarin.js qtloader.js page.js page.css index.html)
  set(file ${SITE}/${name})
  file(SIZE ${file} plain)
  execute_process(COMMAND ${BROTLI} -q 11 -f -o ${file}.br ${file} COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${GZIP} -9 -n -k -f ${file} COMMAND_ERROR_IS_FATAL ANY)
  foreach(suffix br gz)
    file(SIZE ${file}.${suffix} packed)
    math(EXPR limit "${plain} * 9 / 10")
    if(packed GREATER_EQUAL limit)
      file(REMOVE ${file}.${suffix})
    endif()
  endforeach()
endforeach()
