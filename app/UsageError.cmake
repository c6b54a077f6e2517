# Runs brimholds with bad arguments: it must exit with status 2, say what is wrong and print its
# usage. Arguments are separated by '|' so they pass through as one value.
# Use: cmake -DPROGRAM=<brimholds> -DARGUMENTS=<a|b|...> -DMESSAGE=<expected text> -P UsageError.cmake
string(REPLACE "|" ";" arguments "${ARGUMENTS}")
execute_process(COMMAND "${PROGRAM}" ${arguments} RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 2)
  message(FATAL_ERROR "brimholds ${arguments} exited with ${status}, not 2:\n${errors}")
endif()
string(FIND "${errors}" "${MESSAGE}" found)
if(found EQUAL -1 OR NOT errors MATCHES "Usage:")
  message(FATAL_ERROR "brimholds ${arguments} did not say '${MESSAGE}' with its usage:\n${errors}")
endif()
