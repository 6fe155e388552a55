# Builds tests/map_reader.cpp as a host that links the library would be built, with COMPILER, the build's FLAGS and
# EXTRA_FLAGS, and runs it (through EMULATOR, if set).
#
# With EXPECT "reads", the program must link and read both maps whole. With EXPECT "reads or is refused", the linker may
# instead refuse to copy a map into the program, naming it: a program that copied the maps into itself at loading would
# keep copies that the library never constructs, and read garbage.
separate_arguments(flags UNIX_COMMAND "${FLAGS} ${EXTRA_FLAGS}")
get_filename_component(library_dir ${LIBRARY} DIRECTORY)
get_filename_component(library_name ${LIBRARY} NAME)
set(program ${WORK_DIR}/map_reader${SUFFIX})

execute_process(
    COMMAND ${COMPILER} ${flags} -std=c++20 -I ${SOURCE_DIR}/include -I ${SOURCE_DIR}/platform
        ${SOURCE_DIR}/tests/map_reader.cpp -o ${program} -L ${library_dir} -l:${library_name} -Wl,-rpath,${library_dir}
    RESULT_VARIABLE built OUTPUT_VARIABLE build_output ERROR_VARIABLE build_output)
set(refused_copy "copy relocation[^\n]*g_mapGetAlgoPQ(Size|Setting)")
if(NOT built EQUAL 0)
    if(EXPECT STREQUAL "reads or is refused" AND build_output MATCHES "${refused_copy}")
        message(STATUS "the link is refused, naming a map:\n${build_output}")
        return()
    endif()
    message(FATAL_ERROR "the program does not build:\n${build_output}")
endif()

separate_arguments(emulator UNIX_COMMAND "${EMULATOR}")
execute_process(COMMAND ${emulator} ${program} RESULT_VARIABLE ran OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT ran EQUAL 0)
    message(FATAL_ERROR "the program links, but does not read both maps whole (it ends with ${ran}):\n${output}")
endif()
message(STATUS "the program links and reads both maps:\n${output}")
