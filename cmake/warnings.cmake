# Warnings for the project's own targets: call catalogue_warnings(<target>).
function(catalogue_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow=local)
endfunction()
