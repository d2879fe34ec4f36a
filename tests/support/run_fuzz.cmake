# Runs a fuzzer for SECONDS seconds from the seed corpus, in a fresh folder, and fails on a
# crash, a leak, or anything left in its sandbox but the files that KEEP (a regular
# expression of paths inside the sandbox) allows.
#   cmake -DFUZZER=<binary> -DSEEDS=<seed folder> -DRUN_FOLDER=<fresh folder>
#         -DSANDBOX_VARIABLE=<variable naming the sandbox> -DSECONDS=<n> -DKEEP=<regex>
#         -P run_fuzz.cmake

file(REMOVE_RECURSE "${RUN_FOLDER}")
file(MAKE_DIRECTORY "${RUN_FOLDER}/corpus" "${RUN_FOLDER}/sandbox")
set(ENV{${SANDBOX_VARIABLE}} "${RUN_FOLDER}/sandbox")

# New inputs go to the run's own corpus; the committed seeds are only read.
execute_process(
  COMMAND "${FUZZER}" -max_total_time=${SECONDS} -timeout=10 -rss_limit_mb=2048
          "-artifact_prefix=${RUN_FOLDER}/" "${RUN_FOLDER}/corpus" "${SEEDS}"
  WORKING_DIRECTORY "${RUN_FOLDER}/sandbox"
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the fuzzer stopped with ${result}; the input is in ${RUN_FOLDER}")
endif()

# The fuzzer checks its folders after every input; this catches what it cannot see.
file(GLOB left RELATIVE "${RUN_FOLDER}" "${RUN_FOLDER}/*")
list(SORT left)
if(NOT left STREQUAL "corpus;sandbox")
  message(FATAL_ERROR "unexpected files in ${RUN_FOLDER}: ${left}")
endif()
file(GLOB_RECURSE sandbox_files RELATIVE "${RUN_FOLDER}/sandbox" "${RUN_FOLDER}/sandbox/*")
foreach(name IN LISTS sandbox_files)
  if(NOT name MATCHES "^(${KEEP})$")
    message(FATAL_ERROR "the fuzzer left ${name} in its sandbox")
  endif()
endforeach()
