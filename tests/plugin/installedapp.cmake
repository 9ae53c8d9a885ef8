# Installs the library into a private prefix, then configures, builds and runs a small
# application that uses it the way a user's would: find_package(ZebWidgets), a Designer
# form through uic, flat includes.
file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "failed (${rc}): ${ARGN}")
    endif()
endfunction()

run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix} --component library)
if(NOT EXISTS ${prefix}/bin/config/zhtopy.txt)
    message(FATAL_ERROR "the pinyin readings are not installed beside the programs")
endif()
run(${CMAKE_COMMAND} -S ${APP_SOURCE} -B ${WORK_DIR}/build -G ${GENERATOR}
    -DCMAKE_PREFIX_PATH=${prefix} -DZEB_APP_FORM=${APP_FORM}
    "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${CXX_FLAGS}")
run(${CMAKE_COMMAND} --build ${WORK_DIR}/build)
run(${WORK_DIR}/build/zebapp)
