# Runs the demo suite tool on FOLDER/ZOLTWIN with ARGUMENTS and expects its usage (exit code
# 2) with nothing written.
file(REMOVE_RECURSE ${FOLDER})
execute_process(COMMAND ${TOOL} ${FOLDER}/ZOLTWIN ${ARGUMENTS} RESULT_VARIABLE resultat ERROR_VARIABLE erreur)
if(NOT resultat EQUAL 2)
  message(FATAL_ERROR "exit code ${resultat}, not 2: ${erreur}")
endif()
if(EXISTS ${FOLDER})
  message(FATAL_ERROR "the refused call wrote ${FOLDER}")
endif()
