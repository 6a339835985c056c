# lw_make_scratch_dir(VAR KIND): makes a new, empty folder under the system temporary directory ($TMPDIR,
# else /tmp) with a unique name and stores its path in VAR. The caller removes it when done. Test runs at
# once, or by different users on one machine, never share a folder.
function(lw_make_scratch_dir var kind)
  set(base /tmp)
  if(DEFINED ENV{TMPDIR} AND NOT "$ENV{TMPDIR}" STREQUAL "")
    set(base $ENV{TMPDIR})
  endif()
  execute_process(COMMAND mktemp -d "${base}/lw-${kind}-XXXXXX" RESULT_VARIABLE rc
                  OUTPUT_VARIABLE dir ERROR_VARIABLE err OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cannot make a scratch folder under ${base}: ${err}")
  endif()
  set(${var} ${dir} PARENT_SCOPE)
endfunction()
