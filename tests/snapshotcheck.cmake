# Runs the snapshot tool with the arguments after "--" and passes when the tool
# exits cleanly and its text dump (TEXTS) holds EXPECT, a text the page must
# show as the dump quotes it. A render that runs but draws an empty or wrong
# page fails here, and so does a Print action that sent no document (the
# tool prints to a file of its own: printing code that forgets the file
# finds no printer, as ctest runs every entry out of reach of print servers).
#   cmake -DEXPECT=... -DTEXTS=file -P snapshotcheck.cmake -- tool args...
cmake_policy(VERSION 3.25)
set(command)
set(take OFF)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE ${last})
  if(take)
    list(APPEND command "${CMAKE_ARGV${i}}")
  elseif("${CMAKE_ARGV${i}}" STREQUAL "--")
    set(take ON)
  endif()
endforeach()
if(NOT command OR NOT DEFINED EXPECT OR NOT DEFINED TEXTS)
  message(FATAL_ERROR "usage: cmake -DEXPECT=text -DTEXTS=file -P snapshotcheck.cmake -- tool args...")
endif()
file(REMOVE "${TEXTS}")
execute_process(COMMAND ${command} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the snapshot tool failed: ${rc}")
endif()
if(NOT EXISTS "${TEXTS}")
  message(FATAL_ERROR "the snapshot tool wrote no text dump")
endif()
file(READ "${TEXTS}" dump)
string(FIND "${dump}" "${EXPECT}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the page did not show ${EXPECT}")
endif()
if("--print" IN_LIST command AND NOT dump MATCHES "printed [1-9][0-9]* document")
  message(FATAL_ERROR "the Print action sent no document to the tool's file")
endif()
