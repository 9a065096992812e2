# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Quorvel developers
#
# Lays out a site for one WebAssembly program (cmake -P, after the program is
# linked): SITE gets the page, Qt's loader, the program's .js and .wasm, the
# icons and the manifest, and, when OFFLINE, the service worker that keeps
# them all; beside each file its brotli and gzip forms, for servers that send
# them as they stand.
#
# The scripts and the .wasm are named by their content (quorvel.<digest>.wasm),
# so that no cache anywhere can hand out an old file under a new build's name,
# and a file a new build leaves unchanged keeps its name and is not fetched
# again.
foreach(variable IN ITEMS SOURCE_DIR ICON_DIR PROGRAM_DIR TARGET SITE PRODUCT TITLE OFFLINE BROTLI GZIP)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "make-site.cmake needs -D${variable}=...")
    endif()
endforeach()

file(REMOVE_RECURSE "${SITE}")
file(MAKE_DIRECTORY "${SITE}/icons")

# content_named(FILE STEM EXTENSION OUTPUT): copies FILE into the site as
# STEM.<digest>.EXTENSION, and sets OUTPUT to that name.
function(content_named file stem extension output)
    file(SHA256 "${file}" digest)
    string(SUBSTRING "${digest}" 0 16 digest)
    set(name "${stem}.${digest}.${extension}")
    file(COPY_FILE "${file}" "${SITE}/${name}")
    set(${output} "${name}" PARENT_SCOPE)
endfunction()

set(QUORVEL_PRODUCT "${PRODUCT}")
set(QUORVEL_PAGE_TITLE "${TITLE}")
set(QUORVEL_TARGET "${TARGET}")
set(QUORVEL_OFFLINE "${OFFLINE}")
content_named("${PROGRAM_DIR}/${TARGET}.wasm" "${TARGET}" wasm QUORVEL_WASM)
content_named("${PROGRAM_DIR}/${TARGET}.js" "${TARGET}" js QUORVEL_PROGRAM_JS)
content_named("${PROGRAM_DIR}/qtloader.js" qtloader js QUORVEL_LOADER_JS)
get_filename_component(work "${SITE}" DIRECTORY)
set(work "${work}/.${TARGET}-site")
file(MAKE_DIRECTORY "${work}")
configure_file("${SOURCE_DIR}/start.js.in" "${work}/start.js" @ONLY)
content_named("${work}/start.js" start js QUORVEL_START_JS)

# What the page loads before the program runs, with the size of each as the
# script reads it (the server may send it compressed): the page counts the
# bytes that have come against these.
set(QUORVEL_LOAD_FILES "")
set(QUORVEL_LOAD_BYTES 0)
foreach(name IN ITEMS QUORVEL_WASM QUORVEL_LOADER_JS QUORVEL_PROGRAM_JS QUORVEL_START_JS)
    file(SIZE "${SITE}/${${name}}" size)
    math(EXPR QUORVEL_LOAD_BYTES "${QUORVEL_LOAD_BYTES} + ${size}")
    if(QUORVEL_LOAD_FILES)
        string(APPEND QUORVEL_LOAD_FILES ", ")
    endif()
    string(APPEND QUORVEL_LOAD_FILES "'${${name}}': ${size}")
endforeach()

file(COPY "${ICON_DIR}/quorvel-32.png" "${ICON_DIR}/quorvel.svg" "${SOURCE_DIR}/icons/quorvel-192.png"
    "${SOURCE_DIR}/icons/quorvel-512.png" "${SOURCE_DIR}/icons/quorvel-maskable-512.png"
    DESTINATION "${SITE}/icons")
configure_file("${SOURCE_DIR}/manifest.webmanifest.in" "${SITE}/manifest.webmanifest" @ONLY)

# The build is named by every file the page brings in: the page carries the
# name, so that a page can tell a newer build kept beside it.
file(GLOB_RECURSE files RELATIVE "${SITE}" "${SITE}/*")
list(SORT files)
set(digests "")
foreach(file IN LISTS files)
    file(SHA256 "${SITE}/${file}" digest)
    string(APPEND digests "${digest} ${file}\n")
endforeach()
string(SHA256 QUORVEL_BUILD "${digests}")
string(SUBSTRING "${QUORVEL_BUILD}" 0 16 QUORVEL_BUILD)
configure_file("${SOURCE_DIR}/index.html.in" "${SITE}/index.html" @ONLY)

if(OFFLINE)
    # Each file with its digest, which the service worker checks every file
    # it keeps against; the page last, as the worker keeps it last.
    list(APPEND files index.html)
    set(QUORVEL_SITE_FILES "")
    foreach(file IN LISTS files)
        file(SHA256 "${SITE}/${file}" digest)
        string(APPEND QUORVEL_SITE_FILES "\n    ['${file}', '${digest}'],")
    endforeach()
    configure_file("${SOURCE_DIR}/sw.js.in" "${SITE}/sw.js" @ONLY)
endif()
file(REMOVE_RECURSE "${work}")

# The compressed forms, made the same way every time (gzip without a name or
# date). A form that saves less than a twentieth of the file (the PNGs) is
# left out: a server would send it in place of the plain file for nothing.
file(GLOB_RECURSE files "${SITE}/*")
foreach(file IN LISTS files)
    file(SIZE "${file}" plain)
    math(EXPR limit "${plain} * 19 / 20")
    execute_process(COMMAND "${BROTLI}" --best --stdout "${file}" OUTPUT_FILE "${file}.br" COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND "${GZIP}" -9 --no-name --stdout "${file}" OUTPUT_FILE "${file}.gz"
        COMMAND_ERROR_IS_FATAL ANY)
    foreach(form IN ITEMS br gz)
        file(SIZE "${file}.${form}" packed)
        if(packed GREATER limit)
            file(REMOVE "${file}.${form}")
        endif()
    endforeach()
endforeach()
