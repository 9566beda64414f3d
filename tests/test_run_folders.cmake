# The folders of a test run, in DIR: tmp, its temporary directory (TMPDIR),
# and runtime, its runtime directory (XDG_RUNTIME_DIR, which Qt otherwise
# makes in the temporary directory when the environment names none).
# STEP=make, before the run's first test, makes them afresh and private
# (mode 0700, as mktemp -d makes a folder and many CI runners set TMPDIR).
# STEP=check, after its last test, removes DIR when the temporary directory
# is empty, and otherwise fails naming what the tests left there, which it
# keeps for a look (a failed end-to-end script leaves its screenshot) until
# the next run's STEP=make.
#
# Usage: cmake -DDIR=<folder> -DSTEP=make|check -P test_run_folders.cmake
if(STEP STREQUAL "make")
  file(REMOVE_RECURSE "${DIR}")
  foreach(folder tmp runtime)
    file(MAKE_DIRECTORY "${DIR}/${folder}")
    file(CHMOD "${DIR}/${folder}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  endforeach()
elseif(STEP STREQUAL "check")
  file(GLOB left LIST_DIRECTORIES true RELATIVE "${DIR}/tmp" "${DIR}/tmp/*" "${DIR}/tmp/.*")
  if(left)
    list(JOIN left "\n  " shown)
    message(FATAL_ERROR "The tests left in their temporary directory ${DIR}/tmp:\n  ${shown}")
  endif()
  file(REMOVE_RECURSE "${DIR}")
else()
  message(FATAL_ERROR "STEP must be make or check, not '${STEP}'")
endif()
