# Installs everything into a private prefix, checks that nothing lands outside it, then
# configures, builds and runs a small application that uses the installed library the way a
# user's would: find_package(ZebWidgets), a Designer form through uic, flat includes, and a
# form loaded at run time through the installed Designer plugin.
#
# The install is staged below DESTDIR, which CMake puts in front of every destination, the
# ones outside the prefix too: a rule that strays from the prefix shows up inside the staging
# folder instead of writing into the machine's own folders.
file(REMOVE_RECURSE ${WORK_DIR})
set(stage ${WORK_DIR}/stage)
set(prefix ${WORK_DIR}/prefix)
set(root ${stage}${prefix})

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "failed (${rc}): ${ARGN}")
    endif()
endfunction()

run(${CMAKE_COMMAND} -E env DESTDIR=${stage} ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})

# The plugin goes below the prefix, unless the build chose Qt's own folder for it.
if(IS_ABSOLUTE "${DESIGNER_DIR}")
    set(plugin ${stage}${DESIGNER_DIR}/libzebwidgets.so)
else()
    set(plugin ${root}/${DESIGNER_DIR}/libzebwidgets.so)
endif()

file(GLOB_RECURSE installed LIST_DIRECTORIES false ${stage}/*)
foreach(file IN LISTS installed)
    string(FIND "${file}" "${root}/" at)
    if(NOT at EQUAL 0 AND NOT file STREQUAL plugin)
        string(REPLACE "${stage}" "" outside "${file}")
        message(FATAL_ERROR "installed outside the prefix ${prefix}: ${outside}")
    endif()
endforeach()

# What a user finds below the prefix: the plugin in the Designer folder that QT_PLUGIN_PATH
# names, and the readings and dictionaries beside the programs, as they are in the sources,
# with the licence notices that must travel with them.
foreach(file IN ITEMS ${plugin} ${root}/include/zebwidgets/gaugearc.h)
    if(NOT EXISTS ${file})
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()
file(GLOB library ${root}/lib*/libzebwidgets.so ${root}/lib/*/libzebwidgets.so)
if(NOT library)
    message(FATAL_ERROR "the library is not installed below ${root}")
endif()
foreach(name IN ITEMS zhtopy pinyin_one pinyin_group pinyin_fanti
                      LICENSE.unicode LICENSE.pinyin-pro-data)
    set(file ${root}/bin/config/${name}.txt)
    if(NOT EXISTS ${file})
        message(FATAL_ERROR "${name}.txt is not installed beside the programs")
    endif()
    file(SHA256 ${file} installed_sum)
    file(SHA256 ${PINYIN_DIR}/${name}.txt source_sum)
    if(NOT installed_sum STREQUAL source_sum)
        message(FATAL_ERROR "the installed ${name}.txt differs from the one in the sources")
    endif()
endforeach()

run(${CMAKE_COMMAND} -S ${APP_SOURCE} -B ${WORK_DIR}/build -G ${GENERATOR}
    -DCMAKE_PREFIX_PATH=${root} -DZEB_APP_FORM=${APP_FORM}
    "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${CXX_FLAGS}")
run(${CMAKE_COMMAND} --build ${WORK_DIR}/build)
get_filename_component(plugin_root ${plugin} DIRECTORY)
get_filename_component(plugin_root ${plugin_root} DIRECTORY)
run(${WORK_DIR}/build/zebapp ${plugin_root})
