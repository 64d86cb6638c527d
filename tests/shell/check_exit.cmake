# Runs a program and checks how it ends: its exit status, and what its output says.
#   cmake -DPROGRAM=... [-DARGS=a;b] -DSTATUS=0 -DOUTPUT=regex -P check_exit.cmake
execute_process(COMMAND "${PROGRAM}" ${ARGS} RESULT_VARIABLE status OUTPUT_VARIABLE out
    ERROR_VARIABLE err TIMEOUT 15)
if(NOT status STREQUAL "${STATUS}")
    message(FATAL_ERROR "${PROGRAM} ${ARGS} ended with '${status}', not ${STATUS}\n${out}${err}")
endif()
if(NOT out MATCHES "${OUTPUT}")
    message(FATAL_ERROR "${PROGRAM} ${ARGS} printed no match for '${OUTPUT}'\n${out}${err}")
endif()
