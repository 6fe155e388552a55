# Compares the symbols that LIBRARY exports with the interface. A type-encoded name shows as "name()".
execute_process(COMMAND ${NM} --dynamic --defined-only --demangle ${LIBRARY}
    OUTPUT_VARIABLE listing OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
string(REGEX REPLACE "\\([^\n]*" "()" listing "${listing}")
string(REGEX REPLACE "[0-9a-f]+ [A-Za-z] " "" listing "${listing}")
string(REPLACE "\n" ";" exported "${listing}")
list(SORT exported)

set(expected
    "CutSettingString()" "GetAlgoPQSettingAwb()" "checkParam()" "inner_update()"
    g_mapGetAlgoPQSetting g_mapGetAlgoPQSize
    getAlgoPqSetting getAlgoPqSize getPqSetting getPqSettingSize getPqSettingString)
list(SORT expected)

if(NOT exported STREQUAL expected)
    message(FATAL_ERROR "exported: ${exported}\nexpected: ${expected}")
endif()
