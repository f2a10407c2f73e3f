# Copies the changed files of FROM into TO, and removes the copies of files that are gone. RECORD lists what was
# copied last time, so that the files which others put into TO are left alone.
cmake_minimum_required(VERSION 3.25)

file(GLOB_RECURSE files RELATIVE ${FROM} ${FROM}/*)

if(EXISTS ${RECORD})
    file(READ ${RECORD} stale)
    list(REMOVE_ITEM stale "" ${files})
    foreach(name IN LISTS stale)
        file(REMOVE ${TO}/${name})
    endforeach()
endif()

foreach(name IN LISTS files)
    cmake_path(GET name PARENT_PATH folder)
    file(MAKE_DIRECTORY ${TO}/${folder})
    file(COPY_FILE ${FROM}/${name} ${TO}/${name} ONLY_IF_DIFFERENT)
endforeach()

file(WRITE ${RECORD} "${files}")
