# Compiler settings shared by the library, its tools, tests and benchmarks.
add_library(zeb_compile_options INTERFACE)
target_compile_options(zeb_compile_options INTERFACE
    -Wall -Wextra -finput-charset=UTF-8 -fexec-charset=UTF-8)
if(ZEB_WARNINGS_AS_ERRORS)
    target_compile_options(zeb_compile_options INTERFACE -Werror)
endif()
if(ZEB_SANITIZE)
    set(ZEB_SANITIZE_FLAGS -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=undefined,float-cast-overflow
        -fno-omit-frame-pointer)
    target_compile_options(zeb_compile_options INTERFACE ${ZEB_SANITIZE_FLAGS})
    target_link_options(zeb_compile_options INTERFACE ${ZEB_SANITIZE_FLAGS})
endif()
