# Plants what each print guard is there to catch, and passes only when the
# guard fails the plant and names it:
#  - printguard.cmake, against a build of its own whose entries each lack one
#    part of the environment that keeps them from print servers (and one that
#    has it all): the guard must fail, naming every planted entry and only
#    those, and pass the same build without them;
#  - the test programs' own guard, against a case of PROGRAM that leaves
#    printing going to the machine's printer (the case itself passes): the
#    program must fail, naming the case, and pass its other case alone.
# A guard that only reports what it finds fails here.
#   cmake -DCTEST=ctest -DPROGRAM=test-program -DWORK=folder -DNO_SERVER=folder -P printguardcheck.cmake
cmake_policy(VERSION 3.25)
foreach(v CTEST PROGRAM WORK NO_SERVER)
  if(NOT DEFINED ${v})
    message(FATAL_ERROR "usage: cmake -DCTEST=ctest -DPROGRAM=program -DWORK=folder -DNO_SERVER=folder -P printguardcheck.cmake")
  endif()
endforeach()
set(guard "${CMAKE_CURRENT_LIST_DIR}/printguard.cmake")
set(failures "")

# ---- The guard of the ctest entries ----------------------------------------------------

set(cups "CUPS_SERVER=${NO_SERVER}/cups.sock")
set(bus "DBUS_SYSTEM_BUS_ADDRESS=unix:path=${NO_SERVER}/system_bus_socket")
# name|environment|changes, each a list with "," between its items: each
# planted entry lacks one part, or names another server.
set(changes "PRINTER=unset:,LPDEST=unset:")
set(planted
    "lacks_cups_server|${bus}|${changes}"
    "lacks_system_bus|${cups}|${changes}"
    "keeps_printer|${cups},${bus}|LPDEST=unset:"
    "keeps_lpdest|${cups},${bus}|PRINTER=unset:"
    "cups_server_elsewhere|CUPS_SERVER=localhost:631,${bus}|${changes}")

# Writes a build folder whose tests are the guarded entry and, with `plants`,
# the planted ones.
function(write_build folder plants)
  file(REMOVE_RECURSE "${folder}")
  file(MAKE_DIRECTORY "${folder}")
  set(entries "guarded|${cups},${bus}|${changes}")
  if(plants)
    list(APPEND entries ${planted})
  endif()
  set(text "")
  foreach(entry IN LISTS entries)
    string(REGEX REPLACE "\\|.*$" "" name "${entry}")
    string(REGEX REPLACE "^[^|]*\\|([^|]*)\\|.*$" "\\1" environment "${entry}")
    string(REGEX REPLACE "^.*\\|([^|]*)$" "\\1" modifications "${entry}")
    string(REPLACE "," ";" environment "${environment}")
    string(REPLACE "," ";" modifications "${modifications}")
    string(APPEND text "add_test(${name} \"${CMAKE_COMMAND}\" -E true)\n"
                       "set_tests_properties(${name} PROPERTIES ENVIRONMENT \"${environment}\" "
                       "ENVIRONMENT_MODIFICATION \"${modifications}\")\n")
  endforeach()
  file(WRITE "${folder}/CTestTestfile.cmake" "${text}")
endfunction()

function(run_guard folder rc_var out_var)
  execute_process(COMMAND "${CMAKE_COMMAND}" -DCTEST=${CTEST} -DBUILD=${folder} -DNO_SERVER=${NO_SERVER} -P "${guard}"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(${rc_var} "${rc}" PARENT_SCOPE)
  set(${out_var} "${out}${err}" PARENT_SCOPE)
endfunction()

write_build("${WORK}/clean" OFF)
run_guard("${WORK}/clean" rc out)
if(NOT rc EQUAL 0)
  string(APPEND failures "the entry guard fails a build whose one entry has the whole environment:\n${out}\n")
endif()

write_build("${WORK}/planted" ON)
run_guard("${WORK}/planted" rc out)
if(rc EQUAL 0)
  string(APPEND failures "the entry guard passes a build with entries that could reach a print server:\n${out}\n")
endif()
foreach(entry IN LISTS planted)
  string(REGEX REPLACE "\\|.*$" "" name "${entry}")
  string(FIND "${out}" "  ${name}: lacks" at)
  if(at EQUAL -1)
    string(APPEND failures "the entry guard does not name the planted entry ${name}\n")
  endif()
endforeach()
string(FIND "${out}" "  guarded: lacks" at)
if(NOT at EQUAL -1)
  string(APPEND failures "the entry guard names the guarded entry\n")
endif()

# ---- The guard of the test programs ----------------------------------------------------

set(plant "PrintGuard.DISABLED_LeavesPrintingGoingToTheMachinesPrinter")
execute_process(COMMAND "${PROGRAM}" --gtest_also_run_disabled_tests --gtest_filter=${plant}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(rc EQUAL 0)
  string(APPEND failures "the test program passes with a case that left printing going to the machine's printer\n")
endif()
string(FIND "${out}" "[  PASSED  ] 1 test" passed)
if(passed EQUAL -1)
  string(APPEND failures "the planted case did not run, or failed of itself:\n${out}\n")
endif()
string(FIND "${err}" "${plant} left printing going to the machine's printer" named)
if(named EQUAL -1)
  string(APPEND failures "the test program does not name the planted case:\n${err}\n")
endif()

execute_process(COMMAND "${PROGRAM}" --gtest_filter=TestProgram.PrintsToAFileOfItsOwn
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  string(APPEND failures "the test program fails without the plant:\n${out}${err}\n")
endif()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
message(STATUS "both print guards fail their plants by name")
