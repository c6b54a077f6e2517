# Runs brimholds --screenshot and checks that a PNG came out.
# Use: cmake -DPROGRAM=<brimholds> -DOUTPUT=<file.png> -DFRAMES=<n> -P ScreenshotSmoke.cmake
file(REMOVE "${OUTPUT}")
execute_process(COMMAND "${PROGRAM}" --screenshot "${OUTPUT}" --frames "${FRAMES}"
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "brimholds --screenshot exited with ${status}")
endif()
if(NOT EXISTS "${OUTPUT}")
  message(FATAL_ERROR "brimholds --screenshot wrote no '${OUTPUT}'")
endif()
file(READ "${OUTPUT}" signature LIMIT 8 HEX)
if(NOT signature STREQUAL "89504e470d0a1a0a")
  message(FATAL_ERROR "'${OUTPUT}' is not a PNG file (starts with ${signature})")
endif()
