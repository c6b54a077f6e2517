# Runs brimholds --headless over a copy of the assets whose core settings are missing or broken:
# it must exit with status 1 and say what is wrong, without running the game.
# Use: cmake -DPROGRAM=<brimholds> -DASSETS=<assets> -DCOPY=<folder> -DCASE=missing|malformed
#            -DMESSAGE=<expected text> -P CoreSettingsSmoke.cmake
file(REMOVE_RECURSE "${COPY}")
file(COPY "${ASSETS}/" DESTINATION "${COPY}")
if(CASE STREQUAL "missing")
  file(REMOVE "${COPY}/CoreSettings.json")
else()
  file(READ "${COPY}/CoreSettings.json" settings)
  string(REGEX REPLACE "\"ValueDelayFrame\": *[0-9]+" "\"ValueDelayFrame\": -1" settings "${settings}")
  file(WRITE "${COPY}/CoreSettings.json" "${settings}")
endif()
execute_process(COMMAND "${PROGRAM}" --headless --frames 5 --assets "${COPY}"
                RESULT_VARIABLE status ERROR_VARIABLE errors OUTPUT_VARIABLE output)
file(REMOVE_RECURSE "${COPY}")
if(NOT status EQUAL 1)
  message(FATAL_ERROR "brimholds exited with ${status}, not 1:\n${errors}${output}")
endif()
string(FIND "${errors}${output}" "${MESSAGE}" found)
if(found EQUAL -1)
  message(FATAL_ERROR "brimholds did not say '${MESSAGE}':\n${errors}${output}")
endif()
if(CASE STREQUAL "missing" AND "${errors}${output}" MATCHES "Round|progression")
  message(FATAL_ERROR "brimholds went on to the game:\n${errors}${output}")
endif()
