# SPDX-License-Identifier: MIT
# Copyright 2026 The Kelmory developers

# Writes the page's service worker, PAGE_DIR/sw.js, from TEMPLATE: the build is named by a
# digest of every file of the page, so that any change to any of them makes a new cache, and
# every file is listed to be kept, with its digest (index.html as the folder's own address,
# './'). The worker is rewritten only when it changes.
# The compressed copies and the source maps are the server's and the debugger's, not the
# page's.
file(GLOB files RELATIVE "${PAGE_DIR}" "${PAGE_DIR}/*")
list(REMOVE_ITEM files sw.js)
list(FILTER files EXCLUDE REGEX "\\.(gz|br|map)$")
list(SORT files)
set(digests "")
set(listed "")
foreach(file IN LISTS files)
    file(SHA256 "${PAGE_DIR}/${file}" digest)
    string(APPEND digests "${file} ${digest}\n")
    set(address "${file}")
    if(file STREQUAL "index.html")
        set(address "./")
    endif()
    string(APPEND listed "\n  '${address}': '${digest}',")
endforeach()
string(SHA256 build "${digests}")
string(SUBSTRING "${build}" 0 16 KELMORY_BUILD)
set(KELMORY_FILES "${listed}")
configure_file("${TEMPLATE}" "${PAGE_DIR}/sw.js" @ONLY)
